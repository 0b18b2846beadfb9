#include "inotify_events.h"

namespace katalog {

namespace {

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

InotifyEvents::InotifyEvents() {
    connect(&folder_, &FolderEvents::Changed, this, &InotifyEvents::FolderChanged);
    // The file's events may have been among those lost.
    connect(&folder_, &FolderEvents::Lost, this, &FileEvents::Changed);
}

void InotifyEvents::Watch(const std::filesystem::path& file) {
    file_ = file;
    // Another file of the same folder keeps the folder's watch.
    folder_.Watch(file_.empty() ? std::filesystem::path() : FolderOf(file_));
}

void InotifyEvents::FolderChanged(const QByteArrayList& names) {
    if (!file_.empty() && names.contains(QByteArray::fromStdString(file_.filename().native())))
        emit Changed();
}

}  // namespace katalog

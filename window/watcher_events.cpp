#include "watcher_events.h"

#include <QFileInfo>

#include "path_qstring.h"

namespace katalog {

WatcherEvents::WatcherEvents() {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &WatcherEvents::FileChanged);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &WatcherEvents::FolderChanged);
}

void WatcherEvents::Watch(const std::filesystem::path& file) {
    if (const QStringList watched = watcher_.files() + watcher_.directories(); !watched.isEmpty())
        watcher_.removePaths(watched);
    file_ = file.empty() ? QString() : QFileInfo(PathQString(file)).absoluteFilePath();
    if (file_.isEmpty()) return;
    watcher_.addPath(QFileInfo(file_).absolutePath());
    // A file that is away is taken up when its folder says it is back.
    if (QFileInfo::exists(file_)) watcher_.addPath(file_);
}

void WatcherEvents::FileChanged() {
    // Written, or removed, or replaced: a file that is there again is watched again, as the
    // watcher may have let go of it.
    if (QFileInfo::exists(file_) && !watcher_.files().contains(file_)) watcher_.addPath(file_);
    emit Changed();
}

void WatcherEvents::FolderChanged() {
    // Some name in the folder came or went; what matters is the file coming back or going.
    if (file_.isEmpty()) return;
    const bool there = QFileInfo::exists(file_);
    if (there == watcher_.files().contains(file_)) return;
    if (there) watcher_.addPath(file_);
    emit Changed();
}

}  // namespace katalog

#include "inotify_events.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>

#include <QSocketNotifier>

namespace katalog {

namespace {

// A save writes the file, or makes it anew under its name, or renames another file to it; a
// removal or a rename away may be the first half of a save, or the file's end.
constexpr std::uint32_t kSaves = IN_MODIFY | IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM;

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

InotifyEvents::InotifyEvents() : events_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // Without an instance (the system's limit is reached) the window works as before, unwatched.
    if (events_ < 0) return;
    notifier_ = new QSocketNotifier(events_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InotifyEvents::ReadEvents);
}

InotifyEvents::~InotifyEvents() {
    // The notifier must let go of the descriptor before it is closed.
    delete notifier_;
    if (events_ >= 0) ::close(events_);
}

void InotifyEvents::Watch(const std::filesystem::path& file) {
    const bool same_folder = !file.empty() && !file_.empty() && FolderOf(file) == FolderOf(file_);
    if (folder_watch_ >= 0 && !same_folder) {
        ::inotify_rm_watch(events_, folder_watch_);
        folder_watch_ = -1;
    }
    file_ = file;
    // A folder that cannot be watched leaves the file unwatched; the window works as before.
    if (!file_.empty() && folder_watch_ < 0 && events_ >= 0)
        folder_watch_ = ::inotify_add_watch(events_, FolderOf(file_).c_str(), kSaves);
}

void InotifyEvents::ReadEvents() {
    alignas(inotify_event) char buffer[4096];
    bool changed = false;
    ssize_t length = 0;
    // The descriptor does not block: reading stops once every waiting event is in.
    while ((length = ::read(events_, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            // Events left over from a folder no longer watched carry its old number. An overflowed
            // queue lost events, and the file's may have been among them.
            changed |= (event->mask & IN_Q_OVERFLOW) != 0 || (event->wd == folder_watch_ && event->len > 0 &&
                                                              file_.filename().native() == event->name);
        }
    }
    if (changed) emit Changed();
}

}  // namespace katalog

#include "inotify_folder_events.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>

#include <QSocketNotifier>

namespace katalog {

namespace {

// A save writes a file, or makes it anew under its name, or renames another file to it; a removal
// or a rename away may be the first half of a save, or the file's end.
constexpr std::uint32_t kSaves = IN_MODIFY | IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM;

}  // namespace

InotifyFolderEvents::InotifyFolderEvents() : events_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // Without an instance (the system's limit is reached) the window works as before, unwatched.
    if (events_ < 0) return;
    notifier_ = new QSocketNotifier(events_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InotifyFolderEvents::ReadEvents);
}

InotifyFolderEvents::~InotifyFolderEvents() {
    // The notifier must let go of the descriptor before it is closed.
    delete notifier_;
    if (events_ >= 0) ::close(events_);
}

void InotifyFolderEvents::Watch(const std::filesystem::path& folder) {
    if (folder_watch_ >= 0 && folder != folder_) {
        ::inotify_rm_watch(events_, folder_watch_);
        folder_watch_ = -1;
    }
    folder_ = folder;
    // A folder that cannot be watched stays unwatched; the window works as before.
    if (!folder_.empty() && folder_watch_ < 0 && events_ >= 0)
        folder_watch_ = ::inotify_add_watch(events_, folder_.c_str(), kSaves);
}

void InotifyFolderEvents::ReadEvents() {
    alignas(inotify_event) char buffer[4096];
    QByteArrayList names;
    bool lost = false;
    ssize_t length = 0;
    // The descriptor does not block: reading stops once every waiting event is in.
    while ((length = ::read(events_, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            // An overflowed queue lost events. Events left over from a folder no longer watched
            // carry its old number.
            lost |= (event->mask & IN_Q_OVERFLOW) != 0;
            if (event->wd != folder_watch_ || event->len == 0) continue;
            // The name is padded with zeros to the event's length.
            const QByteArray name(event->name);
            // A save of many writes is one run of events of one name: it is named once.
            if (names.isEmpty() || names.back() != name) names.push_back(name);
        }
    }
    if (!names.isEmpty()) emit Changed(names);
    if (lost) emit Lost();
}

}  // namespace katalog

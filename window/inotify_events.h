#pragma once
// The file's events read from inotify. Linux keeps it over QFileSystemWatcher, which takes paths as
// QString: a name that is not valid UTF-8 (a Windows-1250 "sygnał.obj") cannot be named to it, and
// such names are the ones old catalogues hold. Here the name is matched as the bytes the folder holds.
//
// The watch is on the file's folder and picks the file's events out by name: a watch on the file
// itself would lose a file that was replaced. Nothing is read or polled while the file stays as it is.

#include "file_events.h"

class QSocketNotifier;

namespace katalog {

class InotifyEvents final : public FileEvents {
    Q_OBJECT

public:
    InotifyEvents();
    ~InotifyEvents() override;
    InotifyEvents(const InotifyEvents&) = delete;
    InotifyEvents& operator=(const InotifyEvents&) = delete;

    void Watch(const std::filesystem::path& file) override;

private:
    void ReadEvents();

    int events_ = -1;             // the inotify instance; negative when the system refused one
    int folder_watch_ = -1;       // the watch on the file's folder; negative when none
    std::filesystem::path file_;  // empty when nothing is watched
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace katalog

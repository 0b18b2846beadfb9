#pragma once
// A folder's events read from inotify. Linux keeps it over QFileSystemWatcher, which takes paths as
// QString: a name that is not valid UTF-8 (a Windows-1250 "sygnał.obj") cannot be named to it, and
// such names are the ones old catalogues hold. Here each event carries the name's bytes, as the
// folder holds them. Nothing is read or polled while the folder stays as it is.

#include "folder_events.h"

class QSocketNotifier;

namespace katalog {

class InotifyFolderEvents final : public FolderEvents {
    Q_OBJECT

public:
    InotifyFolderEvents();
    ~InotifyFolderEvents() override;
    InotifyFolderEvents(const InotifyFolderEvents&) = delete;
    InotifyFolderEvents& operator=(const InotifyFolderEvents&) = delete;

    void Watch(const std::filesystem::path& folder) override;

private:
    void ReadEvents();

    int events_ = -1;               // the inotify instance; negative when the system refused one
    int folder_watch_ = -1;         // the watch on the folder; negative when none
    std::filesystem::path folder_;  // empty when nothing is watched
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace katalog

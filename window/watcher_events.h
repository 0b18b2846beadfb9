#pragma once
// The file's events from QFileSystemWatcher, for the systems without inotify. It watches the file
// for writes, and its folder for the file coming back: the watcher lets go of a file that was
// removed or replaced.

#include <QFileSystemWatcher>

#include "file_events.h"

namespace katalog {

class WatcherEvents final : public FileEvents {
    Q_OBJECT

public:
    WatcherEvents();

    void Watch(const std::filesystem::path& file) override;

private:
    void FileChanged();
    void FolderChanged();

    QString file_;  // empty when nothing is watched
    QFileSystemWatcher watcher_;
};

}  // namespace katalog

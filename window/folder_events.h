#pragma once
// What the system says about the names of one folder: the half of the folder watch that differs
// between systems. Linux has inotify (inotify_folder_events.h), which names each file as it
// changes; elsewhere Qt's QFileSystemWatcher serves (watcher_folder_events.h), which says only that
// the folder changed. Both are built on Linux, so that the tests run against both.

#include <filesystem>
#include <memory>

#include <QByteArrayList>
#include <QObject>

namespace katalog {

class FolderEvents : public QObject {
    Q_OBJECT

public:
    // Watches `folder` from now on, or nothing when it is empty. Naming the folder already watched
    // changes nothing; events that the system still holds for a folder watched before are dropped.
    virtual void Watch(const std::filesystem::path& folder) = 0;

signals:
    // These names of the folder (bytes, as the folder holds them) were written, made, removed, or
    // renamed from or to. Each may have come or gone again since.
    void Changed(const QByteArrayList& names);
    // The system lost track of the folder for a while: any name may have changed.
    void Lost();
};

// The side this system watches folders with.
std::unique_ptr<FolderEvents> SystemFolderEvents();

}  // namespace katalog

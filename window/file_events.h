#pragma once
// What the system says about one file: the half of the file watch that differs between systems.
// Linux has inotify (inotify_events.h); everywhere else Qt's QFileSystemWatcher serves
// (watcher_events.h). Both are built on Linux, so that the tests run against both.

#include <filesystem>
#include <memory>

#include <QObject>

namespace katalog {

class FileEvents : public QObject {
    Q_OBJECT

public:
    // Watches `file` from now on, or nothing when it is empty. Events that the system still holds
    // for the file watched before are dropped.
    virtual void Watch(const std::filesystem::path& file) = 0;

signals:
    // The file was written, made anew, removed, renamed away, or another file was renamed to its
    // name. It may have come or gone again since.
    void Changed();
};

// The side this system watches files with.
std::unique_ptr<FileEvents> SystemFileEvents();

}  // namespace katalog

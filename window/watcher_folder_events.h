#pragma once
// A folder's events from QFileSystemWatcher, for the systems without inotify. The watcher names no
// file when a folder changes, so the folder is listed again, in the background, and compared with
// the listing before: the names that came, went, or changed in size or modification time are the
// ones reported. A write in place that the system does not count as a change of the folder goes
// unseen: Qt on Windows watches a folder only for names and attributes, and on Linux for names
// and attributes too. (The file shown is watched on its own, file_watch.h.)

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QString>
#include <QThreadPool>

#include "folder_events.h"

namespace katalog {

class WatcherFolderEvents final : public FolderEvents {
    Q_OBJECT

public:
    WatcherFolderEvents();
    ~WatcherFolderEvents() override;
    WatcherFolderEvents(const WatcherFolderEvents&) = delete;
    WatcherFolderEvents& operator=(const WatcherFolderEvents&) = delete;

    void Watch(const std::filesystem::path& folder) override;

private:
    // Each name's size and modification time (in milliseconds).
    using Listing = std::map<QByteArray, std::pair<qint64, qint64>>;

    void List();
    void Compare(uint64_t generation, Listing listing);

    QFileSystemWatcher watcher_;
    QString folder_;  // empty when nothing is watched
    QThreadPool lister_;
    uint64_t generation_ = 0;  // the folder the listing under way is of
    std::optional<Listing> listed_;
    bool listing_ = false;  // a listing of this folder is under way
    bool again_ = false;    // the folder changed while it was being listed
};

}  // namespace katalog

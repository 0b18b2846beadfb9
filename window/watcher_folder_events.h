#pragma once
// A folder's events from QFileSystemWatcher, for the systems without inotify. The watcher names no
// file when a folder changes, so the folder is listed again, in the background, and compared with
// the listing before: the names that came, went, or changed in size or modification time are the
// ones reported. Qt watches a folder for the names in it and their attributes only; a write in
// place is seen where the system tells of it (folder_writes.h). Watching every listed file instead
// would not scale: the watcher keeps its paths in a list that each new path is looked up in.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QString>
#include <QThreadPool>

#include "folder_events.h"
#include "folder_writes.h"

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
    std::unique_ptr<FolderWrites> writes_;
    QString folder_;  // empty when nothing is watched
    QThreadPool lister_;
    uint64_t generation_ = 0;  // the folder the listing under way is of
    std::optional<Listing> listed_;
    bool listing_ = false;  // a listing of this folder is under way
    bool again_ = false;    // the folder changed while it was being listed
};

}  // namespace katalog

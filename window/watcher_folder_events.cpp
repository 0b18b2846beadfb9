#include "watcher_folder_events.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "path_qstring.h"

namespace katalog {

WatcherFolderEvents::WatcherFolderEvents() {
    lister_.setMaxThreadCount(1);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &WatcherFolderEvents::List);
}

WatcherFolderEvents::~WatcherFolderEvents() { lister_.waitForDone(); }

void WatcherFolderEvents::Watch(const std::filesystem::path& folder) {
    const QString next = folder.empty() ? QString() : QFileInfo(PathQString(folder)).absoluteFilePath();
    if (next == folder_) return;
    if (const QStringList watched = watcher_.directories(); !watched.isEmpty()) watcher_.removePaths(watched);
    writes_.reset();
    ++generation_;
    listed_.reset();
    listing_ = false;
    again_ = false;
    folder_ = next;
    if (folder_.isEmpty()) return;
    watcher_.addPath(folder_);
    writes_ = WatchFolderWrites(folder_, [this] { List(); });
    // The listing that the first change is compared with.
    List();
}

// One listing at a time: the changes that come while it runs are seen by one more after it.
void WatcherFolderEvents::List() {
    if (listing_) {
        again_ = true;
        return;
    }
    listing_ = true;
    lister_.start([this, generation = generation_, folder = folder_] {
        Listing listing;
        // Windows gives each name's size and time with the name itself: no file is opened.
        QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System);
        while (entries.hasNext()) {
            entries.next();
            const QFileInfo entry = entries.fileInfo();
            listing.emplace(entry.fileName().toUtf8(),
                            std::pair(entry.size(), entry.lastModified().toMSecsSinceEpoch()));
        }
        QMetaObject::invokeMethod(
            this,
            [this, generation, listing = std::move(listing)]() mutable {
                Compare(generation, std::move(listing));
            },
            Qt::QueuedConnection);
    });
}

void WatcherFolderEvents::Compare(uint64_t generation, Listing listing) {
    if (generation != generation_) return;  // another folder is watched since
    listing_ = false;
    if (listed_) {
        // A name that changed stands in both listings with different values, next to each other.
        std::vector<Listing::value_type> differing;
        std::ranges::set_symmetric_difference(*listed_, listing, std::back_inserter(differing));
        QByteArrayList names;
        for (const auto& [name, state] : differing) {
            if (names.isEmpty() || names.back() != name) names.push_back(name);
        }
        if (!names.isEmpty()) emit Changed(names);
    }
    listed_ = std::move(listing);
    if (std::exchange(again_, false)) List();
}

}  // namespace katalog

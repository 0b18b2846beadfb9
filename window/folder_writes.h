#pragma once
// Writes to the files of a folder, which QFileSystemWatcher does not tell of: Qt watches a folder
// for the names in it and their attributes only, so a file saved in place, not replaced, would
// go unseen. Windows tells of any write or change of size in a folder with one handle; Linux
// watches its folders with inotify instead, and there nothing is watched here.

#include <functional>
#include <memory>

#include <QString>

namespace katalog {

class FolderWrites {
public:
    virtual ~FolderWrites() = default;
};

// Calls `written` from this thread's event loop after files in `folder` were written, until the
// object given is destroyed; nothing when the system cannot tell.
std::unique_ptr<FolderWrites> WatchFolderWrites(const QString& folder, std::function<void()> written);

}  // namespace katalog

/*
 * Gives a null pointer for any folder and drops the callback uncalled.
 */
#include "folder_writes.h"

namespace katalog {

std::unique_ptr<FolderWrites> WatchFolderWrites(const QString&, std::function<void()>) { return nullptr; }

}  // namespace katalog

/*
 * Defines the same two factories with watcher classes, so a program can link only one variant.
 */
#include "watcher_events.h"
#include "watcher_folder_events.h"

namespace katalog {

std::unique_ptr<FileEvents> SystemFileEvents() { return std::make_unique<WatcherEvents>(); }

std::unique_ptr<FolderEvents> SystemFolderEvents() { return std::make_unique<WatcherFolderEvents>(); }

}  // namespace katalog

/*
 * Binds both event interfaces to their inotify implementations; each call makes a new object the
 * caller owns.
 */
#include "inotify_events.h"
#include "inotify_folder_events.h"

namespace katalog {

std::unique_ptr<FileEvents> SystemFileEvents() { return std::make_unique<InotifyEvents>(); }

std::unique_ptr<FolderEvents> SystemFolderEvents() { return std::make_unique<InotifyFolderEvents>(); }

}  // namespace katalog

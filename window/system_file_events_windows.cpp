#include "watcher_events.h"

namespace katalog {

std::unique_ptr<FileEvents> SystemFileEvents() { return std::make_unique<WatcherEvents>(); }

}  // namespace katalog

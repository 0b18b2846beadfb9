#include "inotify_events.h"

namespace katalog {

std::unique_ptr<FileEvents> SystemFileEvents() { return std::make_unique<InotifyEvents>(); }

}  // namespace katalog

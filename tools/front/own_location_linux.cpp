#include "own_location.h"

namespace katalog {

std::filesystem::path OwnLocation(std::error_code& error) {
    // The kernel keeps the resolved path of the running program here.
    return std::filesystem::read_symlink("/proc/self/exe", error);
}

}  // namespace katalog

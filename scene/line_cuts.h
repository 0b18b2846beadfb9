#pragma once
// Cuts a file into pieces that each begin at the start of a line, so that the pieces can be
// read side by side by line sources of their own.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace katalog {

// The starts of `pieces` pieces of the first `size` bytes of the file `fd`, each just after an LF
// (or 0, or `size` when no LF follows), near equal shares of the bytes, followed by `size`:
// pieces + 1 offsets in order. A line longer than a share leaves the pieces it covers empty
// (equal neighbouring offsets). When the file
// cannot be read, one piece: {0, size}, and the reading proper reports the failure.
std::vector<uint64_t> LineAlignedCuts(int fd, uint64_t size, size_t pieces);

}  // namespace katalog

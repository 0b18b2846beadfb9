#include "line_cuts.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <system_error>

#include "file_pieces.h"

namespace katalog {

namespace {

// The offset just after the first LF at or after `from`, or `size` when there is none; nothing
// when the file cannot be read.
std::optional<uint64_t> NextLineStart(int fd, uint64_t from, uint64_t size) {
    char buffer[1 << 16];
    while (from < size) {
        const size_t wanted = static_cast<size_t>(std::min<uint64_t>(sizeof buffer, size - from));
        std::error_code ignored;
        const std::ptrdiff_t got = ReadPieceAt(fd, buffer, wanted, from, ignored);
        if (got <= 0) return std::nullopt;  // a failure, or the file shrank under us
        if (const void* lf = std::memchr(buffer, '\n', static_cast<size_t>(got))) {
            return from + static_cast<uint64_t>(static_cast<const char*>(lf) - buffer) + 1;
        }
        from += static_cast<uint64_t>(got);
    }
    return size;
}

}  // namespace

std::vector<uint64_t> LineAlignedCuts(int fd, uint64_t size, size_t pieces) {
    pieces = std::max<size_t>(pieces, 1);
    std::vector<uint64_t> cuts{0};
    for (size_t k = 1; k < pieces; ++k) {
        // size * k / pieces, without the product's overflow
        const uint64_t share = size / pieces * k + size % pieces * k / pieces;
        if (share <= cuts.back()) {
            cuts.push_back(cuts.back());
            continue;
        }
        // A line starts at `share` exactly when the byte before it is an LF.
        const std::optional<uint64_t> start = NextLineStart(fd, share - 1, size);
        if (!start) return {0, size};
        cuts.push_back(*start);
    }
    cuts.push_back(size);
    return cuts;
}

}  // namespace katalog

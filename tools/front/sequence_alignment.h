#pragma once
// Lines up two sequences as a line diff does: as many items as possible kept in both, in order,
// the rest belonging to one side only. Myers' algorithm, which costs little when the sequences
// mostly agree. When they differ in more than MostAlignedEdits items, or the search grows too
// long, the part between their common start and common end is given as all of the first side's
// items followed by all of the second's: no input costs more than bounded time and memory. Either
// way the result depends only on the items, so equal inputs always line up the same.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace katalog {

inline constexpr size_t kMostAlignedEdits = 1000;

enum class Side : uint8_t { Both, First, Second };

struct AlignedItem {
    Side side;
    size_t first;   // the item's place in the first sequence; meaningless for Side::Second
    size_t second;  // and in the second; meaningless for Side::First
};

// Every item of both sequences once, in an order that keeps each sequence's own order.
// `equal(i, j)` says whether item i of the first equals item j of the second.
std::vector<AlignedItem> Align(size_t first_size, size_t second_size,
                               const std::function<bool(size_t, size_t)>& equal);

}  // namespace katalog

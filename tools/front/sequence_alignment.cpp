/*
 * Lines up two sequences known only by their sizes and an equality test. Align pairs off the equal
 * head and tail, and MiddleAligner runs a greedy shortest-edit search over the rest: Search
 * records how far each number of edits reaches, and AppendTo walks that record back from the end.
 * When the search hits its limits, the middle becomes all removals followed by all additions.
 */
#include "sequence_alignment.h"

#include <algorithm>
#include <cstddef>

namespace katalog {

namespace {

// Comparisons the search may make before it settles for the plain answer.
constexpr size_t kMostComparisons = size_t{50} << 20;

// A point (x, y) means that x items of the first part and y of the second are used up; its
// diagonal is k = x - y. The caller's function is held by reference and trace_ is not cleared, so
// an object serves one AppendTo call.
class MiddleAligner {
public:
    // The parts from `start` on: `firstSize` and `secondSize` items long.
    MiddleAligner(size_t start, size_t first_size, size_t second_size,
                  const std::function<bool(size_t, size_t)>& equal)
        : start_(start),
          n_(static_cast<ptrdiff_t>(first_size)),
          m_(static_cast<ptrdiff_t>(second_size)),
          equal_(equal) {}

    void AppendTo(std::vector<AlignedItem>& items) {
        if (!Search()) {
            for (ptrdiff_t x = 0; x < n_; ++x) items.push_back({Side::First, Place(x), 0});
            for (ptrdiff_t y = 0; y < m_; ++y) items.push_back({Side::Second, 0, Place(y)});
            return;
        }
        std::vector<AlignedItem> reversed;
        ptrdiff_t x = n_;
        ptrdiff_t y = m_;
        for (ptrdiff_t d = static_cast<ptrdiff_t>(trace_.size()) - 1; d > 0; --d) {
            const std::vector<ptrdiff_t>& before = trace_[static_cast<size_t>(d - 1)];
            // Row d - 1 starts at diagonal -(d - 1): for d = 3, diagonal -2 is at index 0.
            const auto reached = [&](ptrdiff_t k) { return before[static_cast<size_t>(k + d - 1)]; };
            const ptrdiff_t k = x - y;
            // This must repeat the choice made in Search, or the way back leaves the recorded
            // path. For one item replaced by another, d = 2 and k = 0 compare 0 < 1 and step down,
            // so the addition is undone first and ends up after the removal.
            const bool down = k == -d || (k != d && reached(k - 1) < reached(k + 1));
            const ptrdiff_t from_k = down ? k + 1 : k - 1;
            const ptrdiff_t from_x = reached(from_k);
            const ptrdiff_t from_y = from_x - from_k;
            Snake(reversed, x, y, down ? from_x : from_x + 1);
            if (down) {
                reversed.push_back({Side::Second, 0, Place(from_y)});
            } else {
                reversed.push_back({Side::First, Place(from_x), 0});
            }
            x = from_x;
            y = from_y;
        }
        Snake(reversed, x, y, 0);
        items.insert(items.end(), reversed.rbegin(), reversed.rend());
    }

private:
    size_t Place(ptrdiff_t i) const { return start_ + static_cast<size_t>(i); }
    bool Equal(ptrdiff_t x, ptrdiff_t y) {
        ++comparisons_;
        return equal_(Place(x), Place(y));
    }

    // The diagonal run back from (x, y) to column `toX`.
    void Snake(std::vector<AlignedItem>& reversed, ptrdiff_t& x, ptrdiff_t& y, ptrdiff_t to_x) {
        while (x > to_x) {
            --x;
            --y;
            reversed.push_back({Side::Both, Place(x), Place(y)});
        }
    }

    // Fills trace_ with the furthest reach on each diagonal, edit by edit, until both ends are
    // reached; false when the bounds run out first.
    bool Search() {
        const ptrdiff_t most = std::min<ptrdiff_t>(n_ + m_, static_cast<ptrdiff_t>(kMostAlignedEdits));
        // Diagonals run from -most - 1 to most + 1, which keeps k - 1 and k + 1 in range; the
        // zeros let d = 0 start at x = 0.
        std::vector<ptrdiff_t> reach(static_cast<size_t>(2 * most + 3), 0);
        const auto at = [&](ptrdiff_t k) -> ptrdiff_t& { return reach[static_cast<size_t>(k + most + 1)]; };
        for (ptrdiff_t d = 0; d <= most; ++d) {
            bool done = false;
            // After d edits only diagonals of d's parity are reachable, so steps of 2 leave the
            // neighbours from round d - 1 intact.
            for (ptrdiff_t k = -d; k <= d; k += 2) {
                ptrdiff_t x = k == -d || (k != d && at(k - 1) < at(k + 1)) ? at(k + 1) : at(k - 1) + 1;
                ptrdiff_t y = x - k;
                while (x < n_ && y < m_ && Equal(x, y)) {
                    ++x;
                    ++y;
                }
                at(k) = x;
                done = done || (x >= n_ && y >= m_);
            }
            // A round costs time and trace_ memory even without comparisons, so d counts towards
            // the limit too.
            comparisons_ += static_cast<size_t>(d);
            const auto from = reach.begin() + (most + 1 - d);
            trace_.emplace_back(from, from + (2 * d + 1));
            if (done) return true;
            if (comparisons_ > kMostComparisons) return false;
        }
        return false;
    }

    size_t start_;
    ptrdiff_t n_;
    ptrdiff_t m_;
    const std::function<bool(size_t, size_t)>& equal_;
    std::vector<std::vector<ptrdiff_t>> trace_;  // the reach of every diagonal after each edit
    size_t comparisons_ = 0;
};

}  // namespace

std::vector<AlignedItem> Align(size_t first_size, size_t second_size,
                               const std::function<bool(size_t, size_t)>& equal) {
    std::vector<AlignedItem> items;
    items.reserve(std::max(first_size, second_size));
    size_t head = 0;
    while (head < first_size && head < second_size && equal(head, head)) {
        items.push_back({Side::Both, head, head});
        ++head;
    }
    // The tail stops where the head ended, so no item is paired twice: with sizes 2 and 1, all
    // equal, head is 1 and tail 0.
    size_t tail = 0;
    while (tail < first_size - head && tail < second_size - head &&
           equal(first_size - 1 - tail, second_size - 1 - tail)) {
        ++tail;
    }
    MiddleAligner(head, first_size - head - tail, second_size - head - tail, equal).AppendTo(items);
    for (size_t i = tail; i > 0; --i) items.push_back({Side::Both, first_size - i, second_size - i});
    return items;
}

}  // namespace katalog

#pragma once
// Takes the fields of one line in order, each converted right away, and remembers the last one
// taken, so that a fault can say which field failed, how it was written and why.
//
// The common field is a short number followed by a space or the line's end: it is scanned
// straight off the line, eight bytes at a time. Anything else (a colour name, a long or unusual
// number, an empty or faulty token) is split off first and read as a whole token, which gives
// the same result the slower way. The fast paths sit inline in the reader's loop; the token path
// is out of line, so that it does not crowd them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fields.h"
#include "number_scan.h"
#include "read_fault.h"
#include "tokens.h"

namespace katalog {

class FieldCursor {
public:
    // `rest` is the line after its keyword; the line itself starts at `line` (a field near the
    // line's end is read with a word that reaches back into the line, never outside it).
    explicit FieldCursor(std::string_view rest, const char* line = nullptr)
        : pos_(rest.data()),
          end_(rest.data() + rest.size()),
          line_(line != nullptr ? line : rest.data()),
          fields_begin_(rest.data()) {}

    // What follows the last field taken and the space after it.
    std::string_view Rest() const { return {pos_, static_cast<size_t>(end_ - pos_)}; }

    // Each stores into `out` only when the field converts, and says whether it did.
    [[gnu::always_inline]] bool Real(float& out) {
        Start();
        const char* stop = pos_;
        if (number_scan::ScanShortReal(stop, end_, out)) return Accept(stop);
        return RealToken(out);
    }

    [[gnu::always_inline]] bool Int(int32_t& out) {
        Start();
        const char* stop = pos_;
        if (number_scan::ScanShortInt(stop, end_, line_, out) ||
            number_scan::ScanShortHex(stop, end_, line_, out)) {
            return Accept(stop);
        }
        return IntToken(out);
    }

    // The largest point count read. A line that falls short keeps its count, with zeros for the
    // points it lacks, so the count alone decides the memory set aside; the first faulty line
    // ends the reading, so at most one such element exists at a time. 2^20 points (8 MiB) is far
    // beyond any drawing and still small.
    static constexpr size_t kMostPoints = size_t{1} << 20;

    // An integer that is neither negative nor beyond kMostPoints.
    bool PointCount(size_t& count) {
        int32_t n = 0;
        if (!Int(n)) return false;
        if (n < 0) {
            count_fault_ = CountFault::Negative;
            return false;
        }
        if (static_cast<size_t>(n) > kMostPoints) {
            count_fault_ = CountFault::TooMany;
            return false;
        }
        count = static_cast<size_t>(n);
        return true;
    }

    // The fault of the field that just failed, on a `shape` line with `points` points.
    ReadFault Fault(uint64_t line, Section section, Shape shape, size_t points) const;

private:
    void Start() {
        ++field_;
        field_begin_ = pos_;
    }

    // The field's number ends its token at `stop`: the next field starts after it.
    bool Accept(const char* stop) {
        pos_ = stop == end_ ? end_ : stop + 1;
        return true;
    }

    // Any other field, read as its whole token: a number in another form, a colour name, or a
    // faulty token.
    bool RealToken(float& out);
    bool IntToken(int32_t& out);
    // The field's whole token, as split; the cursor moves past it.
    std::string_view SplitOff();

    size_t BytesLeft() const { return static_cast<size_t>(end_ - pos_); }

    // For a polygon or polyline line whose fields after its count of `points` are more or fewer
    // than the count asks for: what it holds against its count; else nothing.
    std::optional<CountMismatch> PairsAgainstCount(Shape shape, size_t points) const;

    enum class CountFault { None, Negative, TooMany };

    const char* pos_;
    const char* end_;
    const char* line_;
    const char* fields_begin_;           // the first field's start
    const char* field_begin_ = nullptr;  // where the last field taken starts
    int64_t field_ = 0;
    FieldError error_ = FieldError::None;
    CountFault count_fault_ = CountFault::None;
};

}  // namespace katalog

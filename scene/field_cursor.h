#pragma once
// Takes the fields of one line in order, each converted right away, and remembers the last one
// taken, so that a fault can say which field failed, how it was written and why.
//
// The common field is a plain number followed by a space: it is scanned straight off the line.
// Anything else (a colour name, an empty or faulty token) is split off first and read as a
// whole token, which gives the same result the slower way.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scene/fields.h"
#include "scene/number_scan.h"
#include "scene/read_fault.h"
#include "scene/tokens.h"

namespace katalog {

class FieldCursor {
public:
    // `rest` is the line after its keyword.
    explicit FieldCursor(std::string_view rest) : pos_(rest.data()), end_(rest.data() + rest.size()) {}

    // Each stores into `out` only when the field converts, and says whether it did.
    bool Real(float& out) { return Take(number_scan::ScanReal, ReadReal, out); }
    bool Int(int32_t& out) { return Take(number_scan::ScanInt, ReadInt, out); }

    // An integer that is not negative and no larger than the bytes left on the line after it:
    // a line cannot hold more pairs than it has bytes, so no memory is set aside for a count
    // the line cannot back.
    bool PointCount(size_t& count) {
        int32_t n = 0;
        if (!Int(n)) return false;
        if (n < 0) {
            count_fault_ = CountFault::Negative;
            return false;
        }
        if (static_cast<size_t>(n) > BytesLeft()) {
            count_fault_ = CountFault::BeyondLine;
            return false;
        }
        count = static_cast<size_t>(n);
        return true;
    }

    // The fault of the field that just failed, on a `shape` line with `points` points.
    ReadFault Fault(uint64_t line, Section section, Shape shape, size_t points) const;

private:
    template <class T>
    bool Take(FieldError (*scan)(const char*&, const char*, T&), FieldError (*read)(std::string_view, T&),
              T& out) {
        ++field_;
        field_begin_ = pos_;
        const char* stop = pos_;
        T value{};
        if (scan(stop, end_, value) == FieldError::None && (stop == end_ || *stop == ' ')) {
            pos_ = stop == end_ ? end_ : stop + 1;
            out = value;
            return true;
        }
        std::string_view rest(pos_, BytesLeft());
        error_ = read(ReplaceColourName(SplitToken(rest)), out);
        pos_ = rest.data();
        return error_ == FieldError::None;
    }

    size_t BytesLeft() const { return static_cast<size_t>(end_ - pos_); }

    enum class CountFault { None, Negative, BeyondLine };

    const char* pos_;
    const char* end_;
    const char* field_begin_ = nullptr;  // where the last field taken starts
    int64_t field_ = 0;
    FieldError error_ = FieldError::None;
    CountFault count_fault_ = CountFault::None;
};

}  // namespace katalog

#include "field_cursor.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "object_format.h"

namespace katalog {

namespace {

FaultReason ReasonOf(FieldError error) {
    switch (error) {
        case FieldError::Empty:
            return FaultReason::Empty;
        case FieldError::NotInteger:
            return FaultReason::NotInteger;
        case FieldError::IntOutOfRange:
            return FaultReason::IntOutOfRange;
        case FieldError::RealTooLarge:
            return FaultReason::RealTooLarge;
        case FieldError::None:
        case FieldError::NotReal:
            break;
    }
    return FaultReason::NotReal;
}

}  // namespace

bool FieldCursor::RealToken(float& out) {
    error_ = ReadReal(ReplaceColorName(SplitOff()), out);
    return error_ == FieldError::None;
}

bool FieldCursor::IntToken(int32_t& out) {
    const std::string_view token = SplitOff();
    // A colour name goes straight to its value, sparing the read of its decimal text.
    if (const ColorName* color = FindColorName(token)) {
        out = color->value;
        return true;
    }
    error_ = ReadInt(token, out);
    return error_ == FieldError::None;
}

std::string_view FieldCursor::SplitOff() {
    std::string_view rest(pos_, BytesLeft());
    const std::string_view token = SplitToken(rest);
    pos_ = rest.data();
    return token;
}

std::optional<CountMismatch> FieldCursor::PairsAgainstCount(Shape shape, size_t points) const {
    if (field_ < 2) return std::nullopt;  // the count itself failed
    // Only a missing field, or a closing field that failed (a pair's number read in its place),
    // points at the count; a bad number among the pairs is its own fault.
    const bool missing = field_begin_ == end_;
    const bool closing = field_ >= 2 + 2 * static_cast<int64_t>(points);
    if (!missing && !closing) return std::nullopt;
    const size_t tail = shape == Shape::Polygon ? std::size(kPolygonTail) : std::size(kPolylineTail);
    const size_t asked = 2 * points + tail;
    // Fields after the count: one per space after it, the count's own included.
    size_t after_count = 0;
    for (const char* space = std::find(fields_begin_, end_, ' '); space != end_;
         space = std::find(space + 1, end_, ' ')) {
        if (after_count == asked) {
            // The space that ends the last field asked for: anything but another space after it
            // starts a field more (a trailing blank is none). Fields past it stream by unread but
            // for that byte (line_use.h), so a line that holds more is told so without how many,
            // the same way whole and streamed.
            if (space + 1 != end_ && space[1] != ' ') return CountMismatch{asked, tail, points, true};
            return std::nullopt;
        }
        ++after_count;
    }
    if (after_count == asked) return std::nullopt;
    return CountMismatch{after_count, tail, points};
}

ReadFault FieldCursor::Fault(uint64_t line, Section section, Shape shape, size_t points) const {
    ReadFault fault;
    fault.line = line;
    fault.section = section;
    fault.keyword = ShapeKeyword(shape);
    fault.field = field_;
    fault.field_name = FieldName(shape, field_, points);
    // The token as written, before a colour name was replaced.
    std::string_view from_field(field_begin_, static_cast<size_t>(end_ - field_begin_));
    fault.token = TokenForDisplay(SplitToken(from_field));
    switch (count_fault_) {
        case CountFault::None:
            fault.reason = DescribeFieldError(error_);
            fault.why = ReasonOf(error_);
            if (shape == Shape::Polygon || shape == Shape::Polyline) {
                fault.count_mismatch = PairsAgainstCount(shape, points);
                if (fault.count_mismatch) fault.reason += fault.count_mismatch->Note();
            }
            break;
        case CountFault::Negative:
            fault.reason = "is a negative point count";
            fault.why = FaultReason::NegativePointCount;
            break;
        case CountFault::TooMany:
            fault.reason =
                "is more points than a shape may have (" + std::to_string(kMostPoints) + " at most)";
            fault.why = FaultReason::TooManyPoints;
            fault.points_bound = kMostPoints;
            break;
    }
    return fault;
}

}  // namespace katalog

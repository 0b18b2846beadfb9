#include "field_cursor.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "object_format.h"

namespace katalog {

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

std::string FieldCursor::PairsAgainstCount(Shape shape, size_t points) const {
    if (field_ < 2) return {};  // the count itself failed
    // Only a missing field, or a closing field that failed (a pair's number read in its place),
    // points at the count; a bad number among the pairs is its own fault.
    const bool missing = field_begin_ == end_;
    const bool closing = field_ >= 2 + 2 * static_cast<int64_t>(points);
    if (!missing && !closing) return {};
    // Fields after the count: one per space after it.
    const char* const count_end = std::find(fields_begin_, end_, ' ');
    const auto after_count = static_cast<size_t>(std::count(count_end, end_, ' '));
    const size_t tail = shape == Shape::Polygon ? std::size(kPolygonTail) : std::size(kPolylineTail);
    if (after_count == 2 * points + tail) return {};
    const size_t numbers = after_count > tail ? after_count - tail : 0;
    std::string note = " (after its count the line holds " + std::to_string(after_count) +
                       " fields, room for " + std::to_string(numbers / 2) +
                       (numbers / 2 == 1 ? " pair" : " pairs");
    if (numbers % 2 != 0) note += " and one more number";
    return note + " besides the " + std::to_string(tail) + " closing fields; the count says " +
           std::to_string(points) + ")";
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
            if (shape == Shape::Polygon || shape == Shape::Polyline)
                fault.reason += PairsAgainstCount(shape, points);
            break;
        case CountFault::Negative:
            fault.reason = "is a negative point count";
            break;
        case CountFault::BeyondLine:
            fault.reason =
                "is more points than the line can hold (" + std::to_string(BytesLeft()) + " bytes left)";
            break;
    }
    return fault;
}

}  // namespace katalog

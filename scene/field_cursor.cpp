#include "field_cursor.h"

#include <string>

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

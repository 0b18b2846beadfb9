#include "scene/field_cursor.h"

#include <string>

namespace katalog {

ReadFault FieldCursor::Fault(uint64_t line, Section section, Shape shape, size_t points) const {
    ReadFault fault;
    fault.line = line;
    fault.section = section;
    fault.keyword = ShapeKeyword(shape);
    fault.field = field_;
    fault.fieldName = FieldName(shape, field_, points);
    // The token as written, before a colour name was replaced.
    std::string_view from_field(field_begin_, static_cast<size_t>(end_ - field_begin_));
    fault.token = TokenForDisplay(SplitToken(from_field));
    switch (count_fault_) {
        case CountFault::None: fault.reason = DescribeFieldError(error_); break;
        case CountFault::Negative: fault.reason = "is a negative point count"; break;
        case CountFault::BeyondLine:
            fault.reason = "is more points than the line can hold (" + std::to_string(BytesLeft()) +
                           " bytes left)";
            break;
    }
    return fault;
}

}  // namespace katalog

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
    fault.token = TokenForDisplay(token_);
    switch (count_fault_) {
        case CountFault::None: fault.reason = DescribeFieldError(error_); break;
        case CountFault::Negative: fault.reason = "is a negative point count"; break;
        case CountFault::BeyondLine:
            fault.reason = "is more points than the line can hold (" + std::to_string(rest_.size()) +
                           " bytes left)";
            break;
    }
    return fault;
}

}  // namespace katalog

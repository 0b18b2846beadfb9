#include "read_fault.h"

#include <array>
#include <utility>

namespace katalog {

namespace {

constexpr size_t kShownTokenBytes = 40;

constexpr std::array<std::string_view, 7> kLineFields = {"x1", "y1", "x2", "y2", "width", "color", "layer"};
constexpr std::array<std::string_view, 7> kCircleFields = {"x",        "y",         "radius", "width",
                                                           "penColor", "fillColor", "layer"};
constexpr std::array<std::string_view, 4> kPolygonTail = {"width", "penColor", "fillColor", "layer"};
constexpr std::array<std::string_view, 3> kPolylineTail = {"width", "penColor", "layer"};

template <size_t N>
std::string NameAt(const std::array<std::string_view, N>& names, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(N)) return {};
    return std::string(names[static_cast<size_t>(index)]);
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string ReadFault::Detail() const {
    if (field == 0) return reason;
    return keyword + ": field " + std::to_string(field) + " (" + field_name + "): \"" + token + "\" " +
           reason;
}

ReadFault LineFault(uint64_t line, Section section, FaultReason why, std::string reason) {
    ReadFault fault;
    fault.line = line;
    fault.section = section;
    fault.why = why;
    fault.reason = std::move(reason);
    return fault;
}

std::string SyntaxErrorMessage(uint64_t line) {
    return "Błąd składni we wczytywanym pliku w linii " + std::to_string(line);
}

std::string_view ShapeKeyword(Shape shape) {
    switch (shape) {
        case Shape::Line:
            return "line";
        case Shape::Circle:
            return "circle";
        case Shape::Polygon:
            return "polygon";
        case Shape::Polyline:
            return "polyline";
    }
    return {};
}

std::string FieldName(Shape shape, int64_t field, size_t points) {
    switch (shape) {
        case Shape::Line:
            return NameAt(kLineFields, field - 1);
        case Shape::Circle:
            return NameAt(kCircleFields, field - 1);
        case Shape::Polygon:
        case Shape::Polyline: {
            if (field == 1) return "n";
            const int64_t pair_fields = 2 * static_cast<int64_t>(points);
            if (field >= 2 && field <= pair_fields + 1) {
                return (field % 2 == 0 ? "x" : "y") + std::to_string(field / 2);
            }
            const int64_t tail = field - pair_fields - 2;
            return shape == Shape::Polygon ? NameAt(kPolygonTail, tail) : NameAt(kPolylineTail, tail);
        }
    }
    return {};
}

std::string TokenForDisplay(std::string_view token) {
    if (token.size() <= kShownTokenBytes) return std::string(token);
    // Cut before a character, not inside one, so a UTF-8 token stays readable.
    size_t cut = kShownTokenBytes;
    for (int back = 0; back < 3 && IsUtf8Continuation(token[cut]); ++back) --cut;
    return std::string(token.substr(0, cut)) + "...";
}

}  // namespace katalog

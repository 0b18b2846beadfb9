/*
 * Builds the wording of a fault: which field failed, what the token said and why. Field names come
 * from the same tables the parser reads by, so a position after the keyword is translated back
 * into a name such as "y3". Quoted tokens are shortened first and then escaped, while Detail and
 * Note only assemble text from values already stored in the fault.
 */
#include "read_fault.h"

#include <utility>

#include "object_format.h"

namespace katalog {

namespace {

constexpr size_t kShownTokenBytes = 40;

template <class Element, size_t N>
std::string NameAt(const Field<Element> (&fields)[N], int64_t index) {
    // An index outside the table gives an empty name instead of reading past the array.
    if (index < 0 || index >= static_cast<int64_t>(N)) return {};
    return std::string(fields[static_cast<size_t>(index)].name);
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string CountMismatch::Note() const {
    // The subtraction is unsigned, so a line with fewer fields than closing ones must give 0 here.
    // With 9 fields and 4 closing, 5 numbers remain: 2 pairs and one more number.
    const size_t numbers = fields > closing ? fields - closing : 0;
    const std::string more_than = more ? "more than " : "";
    std::string note = " (after its count the line holds " + more_than + std::to_string(fields) +
                       " fields, room for " + more_than + std::to_string(numbers / 2) +
                       (numbers / 2 == 1 ? " pair" : " pairs");
    if (numbers % 2 != 0) note += " and one more number";
    return note + " besides the " + std::to_string(closing) + " closing fields; the count says " +
           std::to_string(count) + ")";
}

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
            return KeywordText(Keyword::Line);
        case Shape::Circle:
            return KeywordText(Keyword::Circle);
        case Shape::Polygon:
            return KeywordText(Keyword::Polygon);
        case Shape::Polyline:
            return KeywordText(Keyword::Polyline);
    }
    return {};
}

std::string FieldName(Shape shape, int64_t field, size_t points) {
    switch (shape) {
        case Shape::Line:
            return NameAt(kSegmentFields, field - 1);
        case Shape::Circle:
            return NameAt(kCircleFields, field - 1);
        case Shape::Polygon:
        case Shape::Polyline: {
            if (field == 1) return std::string(kPointCountField);
            const int64_t pair_fields = 2 * static_cast<int64_t>(points);
            // With 2 points, fields 2 to 5 are x1, y1, x2, y2: an even position picks "x", an odd
            // one "y", and half of it, rounded down, is the point's number. Field 6 is then tail
            // index 0, "width".
            if (field >= 2 && field <= pair_fields + 1) {
                return std::string(kPointFields[field % 2]) + std::to_string(field / 2);
            }
            const int64_t tail = field - pair_fields - 2;
            return shape == Shape::Polygon ? NameAt(kPolygonTail, tail) : NameAt(kPolylineTail, tail);
        }
    }
    return {};
}

std::string TokenForDisplay(std::string_view token) {
    if (token.size() <= kShownTokenBytes) return ControlsEscaped(token);
    // Cut before a character, not inside one, so a UTF-8 token stays readable.
    size_t cut = kShownTokenBytes;
    // The token is longer than the limit here, so token[cut] exists. A UTF-8 character has at most
    // three continuation bytes, so three steps reach its first byte, and malformed input cannot
    // pull the cut below 37.
    for (int back = 0; back < 3 && IsUtf8Continuation(token[cut]); ++back) --cut;
    // Escaping after the cut keeps an escape from being split; the shown text may therefore exceed
    // 40 bytes.
    return ControlsEscaped(token.substr(0, cut)) + "...";
}

std::string ControlsEscaped(std::string_view bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    constexpr char kHex[] = "0123456789ABCDEF";
    for (size_t at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        const auto byte = static_cast<unsigned char>(c);
        // The C1 controls as UTF-8 (U+0080 to U+009F): a terminal takes U+009B for an escape too.
        if (byte == 0xC2 && at + 1 < bytes.size() && static_cast<unsigned char>(bytes[at + 1]) <= 0x9F &&
            static_cast<unsigned char>(bytes[at + 1]) >= 0x80) {
            const auto code = static_cast<unsigned char>(bytes[++at]);
            shown += "\\u00";
            shown += kHex[code >> 4];
            shown += kHex[code & 0xF];
        } else if (c == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace katalog

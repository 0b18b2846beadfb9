#pragma once
// The first faulty line of an object file, told so that a person can fix the line straight
// away: where it is, which field, what it said and why that failed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace katalog {

// Which variant the lines under a section keyword belong to; for the tool, which variants a
// command reads.
enum class Section { Both, Monochrome, Colored };

// Whether the variant `WantColor` selects is one of those `section` stands for.
inline bool Includes(Section section, bool WantColor) {
    return section == Section::Both || (section == Section::Colored) == WantColor;
}

// Why a line failed, for telling it in another language; `ReadFault::reason` is the English.
enum class FaultReason {
    Empty,
    NotInteger,
    IntOutOfRange,
    NotReal,
    RealTooLarge,
    NegativePointCount,
    TooManyPoints,  // beyond the bound on points, which `points_bound` holds
    ReadFailed,     // the system's cause is in `read_error`
    OutOfMemory,
};

// A polygon or polyline line whose fields after its count do not fit that count: what it holds.
struct CountMismatch {
    size_t fields = 0;   // fields after the count; with `more`, the fields the count asks for
    size_t closing = 0;  // of which the shape's closing fields (width, colours, layer)
    size_t count = 0;    // the points the count asks for
    bool more = false;   // the line holds more fields than `fields`

    // " (after its count the line holds ...; the count says N)"
    std::string Note() const;
};

struct ReadFault {
    uint64_t line = 0;                // 1-based; every line counts, skipped and empty ones too
    Section section = Section::Both;  // the section the faulty line stood in
    std::string keyword;              // "line", "circle", "polygon", "polyline"; empty for a read failure
    int64_t field = 0;                // 1-based position after the keyword; 0 when not a field's fault
    std::string field_name;           // "x1", "n", "y3", "penColor", ...
    std::string token;                // the token as written (possibly cut short for display)
    std::string reason;  // why it failed: "is not a real number", "is a negative point count", ...
    FaultReason why = FaultReason::NotReal;
    std::error_code read_error;                   // for ReadFailed
    size_t points_bound = 0;                      // for TooManyPoints
    std::optional<CountMismatch> count_mismatch;  // told after the reason

    // "keyword: field K (name): "token" reason", or the reason alone when no field is at fault.
    std::string Detail() const;
};

// A fault of a whole line rather than of one of its fields (a failed read, memory exhausted).
ReadFault LineFault(uint64_t line, Section section, FaultReason why, std::string reason);

// The viewer's message for a faulty line: "Błąd składni we wczytywanym pliku w linii N" (UTF-8).
std::string SyntaxErrorMessage(uint64_t line);

// The element kinds a line can describe, for naming its fields.
enum class Shape { Line, Circle, Polygon, Polyline };

std::string_view ShapeKeyword(Shape shape);

// The name of field `field` (1-based) of a `shape` line with `points` points: "x1", "n", "y3",
// "width", "penColor", ...
std::string FieldName(Shape shape, int64_t field, size_t points);

// A token for a message: as written, cut to about 40 bytes with "..." when longer, its control
// characters escaped (ControlsEscaped).
std::string TokenForDisplay(std::string_view token);

// `bytes` with a tab as \t, every other control character as \xNN, and a C1 control in UTF-8 as
// \u00NN: a quote of a file's bytes in a message can neither hide a blank nor send a terminal its
// escape sequences.
std::string ControlsEscaped(std::string_view bytes);

}  // namespace katalog

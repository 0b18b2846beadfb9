#include "shift_text.h"

#include <string>

#include "fields.h"

namespace katalog {

ShiftReading ReadShiftText(const QString& text, float& value) {
    // The grammar is ASCII: any other character (a full-width digit, another script's
    // separator) makes no number however the text goes on.
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()) + 1);
    for (const QChar c : text) {
        if (c.unicode() > 0x7F) return ShiftReading::NoNumber;
        bytes += static_cast<char>(c.unicode());
    }
    if (ReadReal(bytes, value) == FieldError::None) return ShiftReading::Number;
    // Text a number can still grow from becomes one with a digit more: a sign, a separator or
    // an exponent's "e" and sign wait for their digit. A number that is already too large only
    // grows larger.
    bytes += '0';
    float ignored = 0;
    return ReadReal(bytes, ignored) == FieldError::None ? ShiftReading::Unfinished : ShiftReading::NoNumber;
}

}  // namespace katalog

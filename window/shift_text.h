#pragma once
// The shift field's text as a number, read as a real field of an object file is: optional sign,
// digits with at most one decimal separator, "." or "," alike, optional exponent, no spaces;
// rounded to the nearest single, and no number beyond the single range.
//
// The field is read at every keystroke, so text on its way to a number ("", "-", "1,", "1e-")
// is neither a number nor an error yet.

#include <QString>

namespace katalog {

enum class ShiftReading { Number, Unfinished, NoNumber };

// Stores the number into `value` only when the text is one.
ShiftReading ReadShiftText(const QString& text, float& value);

}  // namespace katalog

#pragma once
// The shift field's text as a number. It is read with the object file's real grammar (optional
// sign, digits with at most one decimal separator, optional exponent; no spaces), except that
// the only separator accepted is `separator`, the user's regional one: unlike a file, the field
// takes no "." on a comma locale and no "," on a point locale. Rounded to the nearest single;
// a value beyond the single range is no number here either.

#include <optional>

#include <QString>

namespace katalog {

std::optional<float> ShiftFromText(const QString& text, const QString& separator);

}  // namespace katalog

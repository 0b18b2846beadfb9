#include "shift_text.h"

#include <string>

#include "fields.h"

namespace katalog {

std::optional<float> ShiftFromText(const QString& text, const QString& separator) {
    // Rewrite the text into the file grammar's bytes with "." as the one separator, refusing
    // the separator the locale does not use.
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        if (!separator.isEmpty() && QStringView(text).sliced(i).startsWith(separator)) {
            bytes += '.';
            i += separator.size();
            continue;
        }
        const char16_t c = text[i++].unicode();
        if (c == u'.' || c == u',' || c > 0x7F) return std::nullopt;
        bytes += static_cast<char>(c);
    }
    float value = 0;
    if (ReadReal(bytes, value) != FieldError::None) return std::nullopt;
    return value;
}

}  // namespace katalog

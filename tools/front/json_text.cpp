/*
 * Appends JSON values to a string the caller owns, so that a whole document can be built up in one
 * buffer.
 */
#include "json_text.h"

#include <charconv>
#include <cmath>

namespace katalog {

void AppendJsonString(std::string& json, std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    json += '"';
    for (const char c : utf8) {
        // char may be signed: without the cast a UTF-8 byte such as 0xC5 would compare as below
        // 0x20 and be escaped.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                json += "\\\"";
                break;
            case '\\':
                json += "\\\\";
                break;
            case '\n':
                json += "\\n";
                break;
            case '\r':
                json += "\\r";
                break;
            case '\t':
                json += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    json += "\\u00";
                    // The high and low half of the byte complete the escape: 0x1B gives 1 and b.
                    json += kHex[byte >> 4];
                    json += kHex[byte & 0xF];
                } else {
                    json += c;
                }
        }
    }
    json += '"';
}

void AppendJsonReal(std::string& json, float value) {
    if (!std::isfinite(value)) {
        json += "null";
        return;
    }
    char text[32];
    // to_chars writes no terminating zero, so the length comes from `result.ptr`.
    const auto result = std::to_chars(text, text + sizeof text, value);
    json.append(text, result.ptr);
}

}  // namespace katalog

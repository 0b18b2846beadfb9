#pragma once
// Captions and file names are bytes. For display they become Unicode: the bytes themselves when
// they are valid UTF-8, otherwise each byte read as Windows-1250.

#include <string>
#include <string_view>

namespace katalog {

bool IsValidUtf8(std::string_view bytes);

// Appends the UTF-8 bytes of the code point `code`.
void AppendUtf8(std::string& out, char32_t code);

// UTF-8 text of `bytes` for display (see above).
std::string DisplayText(std::string_view bytes);

}  // namespace katalog

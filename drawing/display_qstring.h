#pragma once
// Bytes read from a file or a file system (a caption, a path, a fault quoting a token) as Qt shows
// them: decoded as DisplayText decodes them.

#include <string_view>

#include <QString>

#include "caption_text.h"

namespace katalog {

inline QString DisplayQString(std::string_view bytes) { return QString::fromStdString(DisplayText(bytes)); }

}  // namespace katalog

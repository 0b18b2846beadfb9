#pragma once
// Bytes read from a file or a file system (a caption, a path, a fault quoting a token) as Qt shows
// them: decoded as DisplayText decodes them.

#include <string_view>

#include <QString>

#include "display_qstring.h"

namespace katalog {

inline QString DisplayQString(std::string_view bytes) { return DisplayQString(bytes); }

}  // namespace katalog

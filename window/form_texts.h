#pragma once
// The window's own texts: its title, composed from the scene shown. The drawing knows none of
// them; the track drop-down's layout names live beside the layouts in view_geometry.h, since
// katalog-tool reads them too.

#include <string>

#include <QString>

#include "view_geometry.h"

namespace katalog {

inline constexpr const char* kBaseTitle = "Katalog obiektów na plany schematyczne";

// BaseTitle, plus " - " and the caption (decoded for display) when there is one.
QString WindowTitle(const std::string& caption);

}  // namespace katalog

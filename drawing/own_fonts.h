#pragma once
// The face the programs write in, and the fonts that come with them, in the folder "fonts" beside
// the program: the Windows build brings the face (DejaVu, which Windows lacks) there; a Linux
// installation takes the system's.

#include <QFont>

namespace katalog {

// Adds them to the running QGuiApplication's font database.
void AddOwnFonts();

// DejaVu Sans of the condensed width, narrow enough for the window's fixed controls and for a
// caption under a small cell. Asked for by family and width, which is how every font database
// knows it: only fontconfig also knows "DejaVu Sans Condensed" as a family.
QFont CondensedFont(int pixel_size);

}  // namespace katalog

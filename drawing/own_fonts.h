#pragma once
// The fonts that come with the program, in the folder "fonts" beside it: the Windows build brings
// the labels' face (DejaVu, which Windows lacks) there; a Linux installation takes the system's.

namespace katalog {

// Adds them to the running QGuiApplication's font database.
void AddOwnFonts();

}  // namespace katalog

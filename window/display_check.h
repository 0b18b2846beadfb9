#pragma once
// Whether the viewer has a display to open its window on. On Linux Qt finds none without DISPLAY,
// WAYLAND_DISPLAY or QT_QPA_PLATFORM and aborts, which a plain message beats; a Windows program
// always has its desktop. One side per system.

namespace katalog {

bool DisplayConfigured();

}  // namespace katalog

/*
 * Holds the texts for --help and --version as string literals, which live as long as the program,
 * so the returned views never dangle.
 */
#include "help_text.h"

namespace katalog {

// The usage line and the exit statuses describe what main() accepts and returns: a change there
// needs one here.
std::string_view ViewerHelpText() {
    return R"(Usage: katalog [FOLDER | FILE]
  or:  katalog --help | --version

Shows the object files (*.obj) of a catalogue for schematic track plans, one at
a time, on a 600 x 600 drawing area: zoomed with the slider, shifted sideways,
with grey track-axis guides, in the monochrome or the colour variant.

A FOLDER is listed: its object files (*.obj in any letter case, not hidden),
sorted by name. A FILE is listed with its folder and shown at once. Without an
argument the list shows the working directory when it holds object files, else
the catalogue shown last, else the sample catalogue that comes with katalog,
else the working directory. A path that opens nothing is named in an error
message, and the list shows that start folder instead.

Options:
  --help     print this text and exit
  --version  print the version and exit

Exit status:
  0  the window was closed
  1  no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)
  2  the arguments are wrong
)";
}

// KATALOG_VERSION must expand to a string literal, since the compiler joins the adjacent pieces
// into one.
std::string_view ViewerVersionText() { return "katalog " KATALOG_VERSION "\n"; }

}  // namespace katalog

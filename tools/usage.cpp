/*
 * Holds the fixed texts that the command line prints: the full help, the short synopsis cut from
 * its top, and the version line. Because the synopsis is a slice of the help, a changed usage line
 * needs editing only once.
 */
#include "tools/usage.h"

namespace katalog {

std::string_view UsageText() {
    // The first blank line must stay right after the usage lines, as SynopsisText cuts there.
    // Ranges and defaults are typed out by hand, so they have to be kept in step with the option
    // parser.
    return R"(Usage:
  katalog-tool check [--color | --mono] PATH...
  katalog-tool dump [--color] FILE
  katalog-tool render [--color] [--zoom P] [--shift S] [--tracks N] -o OUT.png|OUT.svg FILE
  katalog-tool --help | --version

Object files for schematic plans: lint them, show what they hold, draw them.

  check    Reads every PATH: a file, or a folder whose object files (*.obj in any
           letter case, not hidden) are read in the viewer's list order. Both the
           monochrome and the colour variant are read unless one is named. Prints one
           line per faulty line, PATH:LINE: DETAIL, where DETAIL names the keyword, the
           field, the token and why it failed, and the variant when only one variant
           reads that line. Clean files print nothing.
  dump     Prints the scene read from FILE as one JSON object: caption, segments,
           circles, polys, and error (null, or the faulty line and its message).
  render   Draws FILE onto the 600 x 600 surface exactly as the viewer shows it and
           writes it as PNG, or as SVG with the same shapes as vectors (chosen by the
           ending of OUT). A faulty file is drawn as far as it was read.

Options:
  --color      read the colour variant (dump, render; check: only the colour variant)
  --mono       check: only the monochrome variant
  --zoom P     the zoom slider position, 0 to 40 (default 13)
  --shift S    the sideways shift in world units, a real number written with "."
               (default 0)
  --tracks N   the track guides: 0 none, 1 two tracks either side of the object,
               2 to 7 one to six tracks (default 0)
  -o OUT       the image to write: OUT.png or OUT.svg
  --help       this text
  --version    the version

FILE may be "-" for standard input. Faults are reported as PATH:LINE: DETAIL on
standard output by check and on standard error by dump and render.

Exit status:
  0  every file read cleanly
  1  a faulty line was found (the output still shows what was read)
  2  a file could not be opened or written, or the arguments are wrong
)";
}

std::string_view SynopsisText() {
    const std::string_view usage = UsageText();
    // The added 1 keeps the newline that ends the last usage line, so further text can follow on a
    // line of its own. Without a blank line, npos + 1 wraps to 0 and the synopsis would be empty.
    return usage.substr(0, usage.find("\n\n") + 1);
}

std::string_view VersionText() {
    // The macro has to be a string literal, since it is joined to its neighbours at compile time.
    // That also makes the returned view valid for the whole run.
    return "katalog-tool " KATALOG_VERSION "\n";
}

}  // namespace katalog

/*
 * Builds the help text once, on first use, and hands out views of it. The long text is joined from
 * fixed prose, a section made from the warnings' table and the options' own help, so those two
 * parts follow their sources. The synopsis is not kept separately but cut from the front of the
 * same text, which makes the layout of its first lines matter to the wrong-arguments message as
 * well. The views of the help and the synopsis point into one string with static lifetime, so
 * callers may keep them while the program runs but must not expect to own them.
 */
#include "usage.h"

#include <string>

#include "options.h"
#include "warnings.h"

namespace katalog {

namespace {

// WARNINGS: each warning's name, whether it is on by default, and why, from the warnings' table.
std::string WarningsText() {
    std::string text = "WARNINGS of check (--warn NAME, --no-warn NAME, --no-warnings, --strict):\n";
    for (const WarningRule& rule : WarningRules()) {
        // The mark shows the table's default, not what the current command line has switched on or
        // off.
        text += "  " + std::string(rule.name) + (rule.on_by_default ? " (on)" : " (off)") + "\n";
        // A view that is shortened from the front as lines are taken off; the table's own text
        // stays untouched.
        std::string_view why = rule.why;
        // Indents each line of the reason separately, since the table breaks its lines with bare
        // newlines. For "a\nb" the first pass finds the newline at 1, writes "a" and leaves "b";
        // the second finds none, writes "b" and leaves nothing, which ends the loop. An empty
        // reason writes no line.
        while (!why.empty()) {
            const size_t end = why.find('\n');
            text += "      " + std::string(why.substr(0, end)) + "\n";
            // The npos test must come before the addition: npos + 1 wraps to 0, so the last line
            // would be kept whole and the loop would never end. When the newline is the last
            // character, end + 1 equals the size, which substr accepts and answers with an empty
            // view.
            why = end == std::string_view::npos ? std::string_view() : why.substr(end + 1);
        }
    }
    return text;
}

}  // namespace

std::string_view UsageText() {
    // Static because the function returns a view: a local string would be gone before the caller
    // read it. It is put together on the first call, not at program start, so it doesn't depend on
    // the order in which other files' globals are set up. In the raw literals every line break and
    // space is printed as typed, and a closing parenthesis directly followed by a double quote
    // would end the literal early. The break that opens each later literal leaves a blank line
    // after the inserted warnings, which already end in a newline.
    static const std::string kText = R"(Usage: katalog-tool check [--color | --mono] [WARNINGS...] PATH...
  or:  katalog-tool dump [--color] FILE
  or:  katalog-tool dump --text FILE
  or:  katalog-tool render [--color] [VIEW...] -o OUT FILE
  or:  katalog-tool render [--color] [VIEW...] [--format F] --out-dir DIR PATH...
  or:  katalog-tool sheet [--color] [--columns N] [--cell PX] [--rows R] -o OUT FOLDER
  or:  katalog-tool diff [--color | --mono] [VIEW...] [-o OUT] OLD NEW
  or:  katalog-tool find QUERY... FOLDER
  or:  katalog-tool --help | --version

Object files for schematic plans: lint them, show what they hold, draw them.

  check    Reads every PATH: a file, or a folder whose object files (*.obj in any
           letter case, not hidden) are read in the viewer's list order. Both the
           monochrome and the colour variant are read unless one is named. Prints one
           line per faulty line, PATH:LINE: DETAIL, where DETAIL names the keyword, the
           field, the token and why it failed, and the variant when only one variant
           reads that line. Clean files print nothing.
           Also prints warnings about lines that read but are likely mistakes, as
           PATH:LINE: warning: DETAIL [NAME], at most one per line (the first in the
           list below that applies), before the file's faults. Warnings leave the
           exit status alone unless --strict is given.
  dump     Prints the scene read from FILE as one JSON object: caption, segments,
           circles, polys, and error (null, or the faulty line and its message).
           With --text, prints FILE as an object file in one spelling instead, both
           variants: captions first, then one element per line in file order under
           the section that reads it, each real as the shortest decimal that reads
           back as the same single-precision value (0.1, not 0.100000001),
           colours by name, else as 0x and six hexadecimal digits, ignored lines
           left out. Files that read the same give the same text (a text conversion
           for git). The element a faulty line added is preceded by a comment line,
           "# faulty line N: DETAIL", and the exit status stays 0.
  render   Draws FILE onto the 600 x 600 surface exactly as the viewer shows it and
           writes it as PNG, or as SVG with the same shapes as vectors (chosen by the
           ending of OUT). A faulty file is drawn as far as it was read.
           With --out-dir, draws every FILE and every object file of every FOLDER the
           same way, one image each, named after the file (semafor.obj gives
           DIR/semafor.png); DIR is made when missing. A file that cannot be read, or
           whose image name an earlier file took, is reported and skipped; the others
           are still written.
  sheet    Draws every object file of FOLDER, in the viewer's list order, into a grid
           of cells: each object fitted to its cell from its own extent (not at the
           viewer's zoom), its file name and caption under it. A faulty file is drawn
           as far as it was read and framed in red with the line number; a file that
           cannot be read is framed in red too. A page holds R rows; a larger
           catalogue goes on in OUT-2.png, OUT-3.png, ... (or .svg).
  diff     Compares OLD with NEW by what was read, not by bytes (1,5 equals 1.5,
           $FF and red equal 255), both variants unless one is named. For two files,
           prints one line per element only in OLD ("- ") or only in NEW ("+ "), in
           one spelling, with "[monochrome] " or "[colour] " when only that variant
           has it; the caption first, then segments, circles and polygons. For two
           folders, pairs the object files by name and prints a line for each
           file removed, added, or changed (with its counts of differences); faults
           of every file read are reported. An element a faulty line added is
           preceded by a "# faulty line N: DETAIL" line. Colours are written by
           name, else as 0x and six hexadecimal digits.
           With -o, draws both versions at the viewer's mapping: common elements
           light grey, removed red, added green (the colour variant with --color,
           else the monochrome one); for folders, a sheet laid out as by sheet: a
           key to the inks, then every changed, added (all green) and removed (all
           red) object, labelled with what happened, in its colour variant when
           only that variant changed. When two folders hold the same objects, no
           picture is written, and standard error says so.
  find     Prints the object files of FOLDER whose name or caption holds every
           QUERY word, letter case and Polish letters ignored ("lodz" finds
           "Łódź"), one per line as NAME<TAB>CAPTION (a third field holds the colour
           variant's caption when it differs), best first: a whole word of the name,
           then the start of the name, then inside the name, then a caption; equals
           in list order. The viewer's search field finds the same.

)" + WarningsText() + R"(
VIEW is any of --zoom, --shift, --tracks and --scale: the view that render and
diff of two files draw, as the viewer shows it. OUT ends in .png or .svg, which
chooses the format; PATH is a FILE or a FOLDER.

Options:
)" + OptionsHelp() + R"(
FILE may be "-" for standard input (not with --out-dir). Standard input, and a
pipe or FIFO given by name, can be read only once: where both variants are read,
its bytes are held. Faults are reported as PATH:LINE: DETAIL on standard output
by check and on standard error by dump, render, sheet, diff and find.

Images are written to a hidden file beside OUT and then renamed to OUT: a write that
fails leaves the image that was there, and says why. A symbolic link at OUT is
replaced by the image; what it pointed to is left alone.

Exit status (diff: 0 the same, 1 different, 2 trouble):
  0  every file read cleanly
  1  a faulty line was found (the output still shows what was read)
  2  a file could not be opened or written, a folder could not be read (sheet:
     or holds no object files), or the arguments are wrong
)";
    return kText;
}

std::string_view SynopsisText() {
    const std::string_view usage = UsageText();
    // Cuts at the first blank line, so the usage forms at the top must stay together and be
    // followed by one. The + 1 keeps the newline of the last form and drops the blank line:
    // "ab\n\ncd" is found at 2 and gives the three characters "ab\n". Without any blank line npos
    // + 1 would wrap to 0 and the synopsis would be empty.
    return usage.substr(0, usage.find("\n\n") + 1);
}

// KATALOG_VERSION has to be a string literal, since it is joined to its neighbours at compile
// time; the view then points to storage that lasts as long as the program.
std::string_view VersionText() { return "katalog-tool " KATALOG_VERSION "\n"; }

int ReportUsageError(std::string_view what, std::ostream& err) {
    // No newline is needed before the closing hint, because the synopsis brings its own.
    err << "katalog-tool: " << what << '\n' << SynopsisText() << "Try katalog-tool --help\n";
    // Returned so that a caller can report and leave in one statement; 2 also keeps wrong
    // arguments apart from the 1 that diff gives for a difference.
    return ExitFailure;
}

}  // namespace katalog

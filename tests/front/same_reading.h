/*
 * Holds one shared table of named pairs of file texts and hands it out by constant reference. A
 * test that loops over the table or is parameterised by it gets both spellings from the same
 * entry, so a new rule about spelling needs only a new row here.
 */
#pragma once
// Pairs of object files that are spelt differently but read the same in both variants: diff must
// find no difference between them, and dump --text must give both the same text.

#include <string>
#include <vector>

namespace katalog::testing {

struct SameReading {
    std::string name;
    // Both texts are whole file contents, to be written byte for byte: "LineEnds" differs just in
    // its carriage returns and the missing last line end, which a write in text mode could change.
    std::string before;
    std::string after;
};

inline const std::vector<SameReading>& SameReadings() {
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid. As the function is inline, all source files that include it share this one table.
    static const std::vector<SameReading> kCases = {
        {"DecimalComma", "line 0 0 1,5 0 1 0 0\n", "line 0 0 1.5 0 1 0 0\n"},
        {"RealSpellings", "circle 10 -0 2.50 0.25 0 -1 0\n", "circle 1e1 0 +2.5 .25 0 -1 0\n"},
        {"SameSingle", "line 0.30000001 0 0 0 0 0 0\n", "line 0.3 0 0 0 0 0 0\n"},
        {"ColourSpellings", "line 0 0 1 1 1 $FF 0\n", "line 0 0 1 1 1 red 0\n"},
        {"HexPrefixes", "circle 0 0 1 1 x00ff00 $FFFFFFFF 0\n", "circle 0 0 1 1 0XFF00 transparent 0\n"},
        {"ColourNameAsReal", "line gray 0 0 0 0 0 0\n", "line 12632256 0 0 0 0 0 0\n"},
        {"IgnoredLinesAndTrailingFields",
         "# a note\n\nLine 0 0 9 9 9 0 0\n line 1 1 1 1 1 0 0\nline 0 0 1 1 1 0 0 extra words\n",
         "line 0 0 1 1 1 0 0\n"},
        {"LineEnds", "caption A\r\nline 0 0 1 1 1 0 0\r\n", "caption A\nline 0 0 1 1 1 0 0"},
        {"LastCaptionWins", "caption Old\nline 0 0 1 1 1 0 0\ncaption New\n",
         "caption New\nline 0 0 1 1 1 0 0\n"},
        {"EmptyCaptionIsNoCaption", "caption\nline 0 0 1 1 1 0 0\n", "line 0 0 1 1 1 0 0\n"},
        {"RedundantSections", "both\nmonochrome extra\nmonochrome\nline 0 0 1 1 1 0 0\nboth\n",
         "monochrome\nline 0 0 1 1 1 0 0\n"},
        {"ElementInBothSectionsOrUnderBoth",
         "monochrome\ncaption S\nline 0 0 1 1 1 0 0\ncolored\ncaption S\nline 0 0 1 1 1 0 0\n",
         "caption S\nline 0 0 1 1 1 0 0\n"},
        {"SectionKeywordWithTrailingText", "colored please\nline 0 0 1 1 1 0 0\n",
         "colored\nline 0 0 1 1 1 0 0\n"},
        {"PolylineFillIsNotRead", "polyline 2 0 0 1 1 0.5 black 3\n", "polyline 2 0 0 1 1 .5 0 3 ignored\n"},
    };
    return kCases;
}

}  // namespace katalog::testing

#pragma once
// `katalog-tool dump --text`: the object file written back in one spelling, so that two files that
// read the same in both variants give the same text (a textconv for git, which then shows only
// real changes).
//
// The text: the caption (under the section of each variant when the two differ), then one element
// per line in file order, reals as the shortest text of their single, colours by name or in
// hexadecimal (one spelling each); ignored lines left out. Each element stands under "both" when
// the two variants read it in the same place, else under "monochrome" or "colored"; a section
// keyword is written only where the section changes. The element a faulty line added (with the
// fields before the fault) is preceded by a comment line naming the fault, which the reader
// ignores; a fault that added no element is told in a comment at the end. The text reads back
// to what was read, without the fault.

#include <iosfwd>
#include <string>

#include "variant_reads.h"

namespace katalog {

// `reads` holds both variants.
void WriteObjectText(std::ostream& out, const VariantReads& reads);

// Prints the text of `file` ("-": standard input). A faulty file is still text that git can show,
// so it returns ExitClean; only a file that cannot be opened gives ExitFailure.
int RunDumpText(const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace katalog

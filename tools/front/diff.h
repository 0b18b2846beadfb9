#pragma once
// `katalog-tool diff OLD NEW`: two object files, or two folders of them, compared by what was read
// rather than by bytes: `1,5` equals `1.5`, `$FF` and `red` equal `255`. Exits as diff does:
// 0 the same, 1 different, 2 trouble.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "options.h"
#include "variant_reads.h"

namespace katalog {

// A file whose objects differ between the folders: in both, or only in one of them.
struct ChangedObject {
    enum class Change { Changed, Added, Removed };
    std::string name;  // as listed: bytes
    size_t removed = 0;
    size_t added = 0;
    Change change = Change::Changed;
    // Every difference is the colour variant's alone (both variants compared): the monochrome
    // variant would show none of it.
    bool only_in_colour = false;
};

// The drawing half's part of `diff -o`; the comparison itself needs no Qt.
class DiffPicture {
public:
    virtual ~DiffPicture() = default;
    // The picture of two files' changes; says why when it cannot be written. Returns an ExitStatus.
    virtual int DrawFiles(const VariantReads& before, const VariantReads& after) = 0;
    // The sheet of the changed, added and removed objects of two folders; returns an ExitStatus.
    virtual int DrawFolders(const std::vector<ChangedObject>& changed) = 0;
};

// Prints the differences to `out`, faults and failures to `err`. With options.out set, `picture`
// draws them (the front, which has none, hands such a command line to the drawing half). Two
// folders' progress and summary go to `terminal` when there is one (Progress).
int RunDiff(const DiffOptions& options, std::ostream& out, std::ostream& err, DiffPicture* picture,
            unsigned workers, std::ostream* terminal = nullptr);

}  // namespace katalog

#pragma once
// The pictures of `katalog-tool diff -o`: both versions of an object drawn together at the
// viewer's mapping through the same Redraw, common elements light grey, removed ones red and
// added ones green, so the eye finds the change at once; for two folders, a sheet of the objects
// that changed, were added (all green) or were removed (all red), each labelled with what happened,
// after a key to the inks.

#include <iosfwd>

#include "diff.h"
#include "options.h"
#include "scene.h"

namespace katalog {

// Every element of `before` and `after` once, each list lined up as diff lines it up (so in the
// viewer's drawing order), recoloured by where it is found. A missing outline or fill stays
// missing. No caption.
Scene ChangeScene(const Scene& before, const Scene& after);

// Draws as `options` say (its -o, view and variant); the sheet needs a QGuiApplication. The
// sheet's progress and the pages it wrote are shown on `terminal` when there is one (Progress).
class DrawnDiffPicture : public DiffPicture {
public:
    DrawnDiffPicture(const DiffOptions& options, std::ostream& err, unsigned workers,
                     std::ostream* terminal = nullptr)
        : options_(options), err_(err), workers_(workers), terminal_(terminal) {}

    int DrawFiles(const VariantReads& before, const VariantReads& after) override;
    int DrawFolders(const std::vector<ChangedObject>& changed) override;

private:
    const DiffOptions& options_;
    std::ostream& err_;
    unsigned workers_;
    std::ostream* terminal_;
};

}  // namespace katalog

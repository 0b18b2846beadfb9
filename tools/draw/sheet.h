#pragma once
// `katalog-tool sheet`: the catalogue at a glance. Every object file of a folder, in the viewer's
// list order, fitted into a cell of a grid with its file name and caption under it; faulty and
// unreadable files are drawn as far as they were read and framed in red. A catalogue larger than
// a page goes on as OUT-2, OUT-3, ...

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "options.h"
#include "progress.h"
#include "sheet_cell.h"

namespace katalog {

// One cell's worth of work, done beside the others: the entry, what it reports on stderr, and
// its ExitStatus.
struct SheetItem {
    SheetEntry entry;
    std::string report;
    int status = 0;
};

// Lays out `count` cells as `options` say (all but `folder`), page after page, each made by
// make(index, side) with `side` the drawing box's width. Cells are made and drawn on `workers`
// threads; pages, labels and reports come out in index order, as with one. Each cell advances
// `progress`, which ends by naming the pages written. Needs a QGuiApplication for the labels'
// fonts. Returns the highest ExitStatus met.
int WriteSheet(const SheetOptions& options, size_t count, const std::function<SheetItem(size_t, int)>& make,
               std::ostream& err, unsigned workers, Progress& progress);

// Reports faults and failures on `err` and returns the highest ExitStatus met. The progress and
// the summary go to `terminal` when there is one (Progress).
int RunSheet(const SheetOptions& options, std::ostream& err, unsigned workers,
             std::ostream* terminal = nullptr);

}  // namespace katalog

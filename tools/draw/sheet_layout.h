#pragma once
// Where things go on a sheet: pages of equal cells in a grid, each cell a square drawing box with
// three label lines under it (file name, caption, fault), inside a frame. Pixels throughout; one
// pixel of a PNG page is one unit of an SVG page.

#include <string>

#include <QRect>
#include <QSize>

#include "sheet_limits.h"

namespace katalog {

class SheetLayout {
public:
    // `columns` cells a row, `rows` rows a page, cells `cell` pixels wide.
    SheetLayout(int columns, int cell, int rows) : columns_(columns), cell_(cell), rows_(rows) {}

    int CellsPerPage() const { return columns_ * rows_; }
    // A page that holds `cells` cells: full width, as many rows as they fill.
    QSize PageSize(int cells) const;

    // `slot` counts the cells of one page row by row from 0.
    QRect CellRect(int slot) const;
    // The frame's outer edge: a little inside the cell, so neighbouring frames keep apart.
    QRect FrameRect(int slot) const;
    // The square the object is fitted into.
    QRect DrawBox(int slot) const;
    // Label line 0 (file name), 1 (caption) or 2 (fault), under the drawing box.
    QRect LabelLine(int slot, int line) const;

private:
    int CellHeight() const;

    int columns_;
    int cell_;
    int rows_;
};

// The file of page `page` (from 1): OUT itself for the first, then OUT-2.png, OUT-3.png, ...
// (the number before the ending).
std::string PageFileName(const std::string& out, int page);

}  // namespace katalog

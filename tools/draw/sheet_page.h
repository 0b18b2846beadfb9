#pragma once
// A page of a sheet, drawn cell by cell and then saved: as pixels (PNG) or as vectors (SVG).
// Cells and labels look the same in both; see sheet_cell.h.

#include <memory>

#include <QByteArray>

#include "sheet_cell.h"
#include "sheet_layout.h"

namespace katalog {

class SheetPage {
public:
    virtual ~SheetPage() = default;
    // Draws `entry` into cell `slot` of the page.
    virtual void AddCell(int slot, const SheetEntry& entry) = 0;
    // Ends the page and gives its file; empty when the page could not be held in memory.
    virtual QByteArray Finish() = 0;
};

// A white page with room for `cells` cells of `layout`.
std::unique_ptr<SheetPage> MakePngSheetPage(const SheetLayout& layout, int cells);
std::unique_ptr<SheetPage> MakeSvgSheetPage(const SheetLayout& layout, int cells);

}  // namespace katalog

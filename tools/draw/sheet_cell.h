#pragma once
// One cell of a sheet: an object file's drawing fitted into the cell's box, its file name and
// caption under it, and a frame that turns red, with the line number or the failure, when the file
// is faulty or cannot be read.

#include <optional>
#include <string>

#include <QImage>

#include "read_fault.h"
#include "scene.h"
#include "sheet_layout.h"
#include "view.h"

class QPainter;

namespace katalog {

// An object file as a sheet shows it.
struct SheetEntry {
    std::string file_name;           // as listed: bytes, shown decoded
    Scene scene;                     // what was read, moved by MoveIntoBox
    View view;                       // draws the scene into the box
    std::optional<ReadFault> fault;  // the first faulty line
    bool unreadable = false;         // the file could not be opened
    QImage drawing;                  // DrawnCell(), for pages of pixels
};

// The frame and the label lines of the entry in cell `slot`.
void DrawCellLabels(QPainter& painter, const SheetLayout& layout, int slot, const SheetEntry& entry);

// The whole cell of a sheet of cells `cell` pixels wide, object, frame and labels, drawn on its own
// (white, the size of SheetLayout::CellRect) to be put onto the page as it is: cells are drawn side
// by side, away from the page. A palette image (WithPalette) when it has at most 256 colours, as
// nearly every cell has; RGB32 otherwise.
QImage DrawnCell(const SheetEntry& entry, int cell);

}  // namespace katalog

#pragma once
// The measures of a sheet that bound its options: cell sizes, the page side, and the label band
// under each drawing box. Plain numbers, so that the command line is parsed without Qt; the
// layout (sheet_layout.h) places things by them.

#include "view_geometry.h"

namespace katalog {

inline constexpr int kDefaultSheetColumns = 6;
inline constexpr int kDefaultCellSize = 200;
// The drawing box must fit on the 600 x 600 surface the object is drawn through (see
// fitted_object.h); labels need some width to say anything.
inline constexpr int kMinCellSize = 64;
inline constexpr int kMaxCellSize = kSurfaceSize;
inline constexpr int kDefaultRowsPerPage = 20;
// Pages stay within this many pixels each way (a page is held in memory whole while it is drawn);
// a larger catalogue is split into pages instead.
inline constexpr int kMaxPageSide = 8192;

inline constexpr int kSheetPadding = 10;     // from the cell's edge to the drawing box and the labels
inline constexpr int kSheetLabelPitch = 15;  // one label line
inline constexpr int kSheetLabelLines = 3;
inline constexpr int kSheetLabelGap = 2;  // between the drawing box and the first label line

// The height of a cell `cell` pixels wide: its square drawing box (padding included), then the
// gap, the label lines, and the padding again.
constexpr int SheetCellHeight(int cell) {
    return cell + kSheetLabelGap + kSheetLabelLines * kSheetLabelPitch + kSheetPadding;
}

// The most columns and rows a page of cells `cell` pixels wide can hold.
constexpr int MaxColumns(int cell) { return kMaxPageSide / cell; }
constexpr int MaxRowsPerPage(int cell) { return kMaxPageSide / SheetCellHeight(cell); }

}  // namespace katalog

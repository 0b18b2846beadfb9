/*
 * Turns slot numbers into pixel rectangles by plain integer arithmetic. CellRect places the cell,
 * and the frame, the drawing box and the label lines are all measured from it.
 */
#include "sheet_layout.h"

namespace katalog {

namespace {

constexpr int kFrameInset = 3;  // from the cell's edge to the frame

}  // namespace

int SheetLayout::CellHeight() const { return SheetCellHeight(cell_); }

QSize SheetLayout::PageSize(int cells) const {
    // Rounded up: 7 cells in 3 columns fill (7 + 2) / 3 = 3 rows.
    const int rows = (cells + columns_ - 1) / columns_;
    return QSize(columns_ * cell_, rows * CellHeight());
}

QRect SheetLayout::CellRect(int slot) const {
    return QRect(slot % columns_ * cell_, slot / columns_ * CellHeight(), cell_, CellHeight());
}

QRect SheetLayout::FrameRect(int slot) const {
    return CellRect(slot).adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
}

QRect SheetLayout::DrawBox(int slot) const {
    const QRect cell = CellRect(slot);
    const int side = cell_ - 2 * kSheetPadding;
    return QRect(cell.left() + kSheetPadding, cell.top() + kSheetPadding, side, side);
}

QRect SheetLayout::LabelLine(int slot, int line) const {
    const QRect box = DrawBox(slot);
    // QRect's bottom() is the last row inside the box, so the + 1 steps below it.
    return QRect(box.left(), box.bottom() + 1 + kSheetLabelGap + line * kSheetLabelPitch, box.width(),
                 kSheetLabelPitch);
}

std::string PageFileName(const std::string& out, int page) {
    if (page == 1) return out;
    // The name must hold a dot, or the second substr throws.
    const size_t dot = out.rfind('.');
    return out.substr(0, dot) + "-" + std::to_string(page) + out.substr(dot);
}

}  // namespace katalog

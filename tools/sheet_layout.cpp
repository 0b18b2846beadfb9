#include "tools/sheet_layout.h"

namespace katalog {

namespace {

constexpr int Padding = 10;      // from the cell's edge to the drawing box and the labels
constexpr int FrameInset = 3;    // from the cell's edge to the frame
constexpr int LabelPitch = 15;   // one label line
constexpr int LabelLines = 3;
constexpr int LabelGap = 2;      // between the drawing box and the first label line
// Below the drawing box: the gap, the label lines, and the padding again.
constexpr int LabelBand = LabelGap + LabelLines * LabelPitch + Padding;

int CellHeightFor(int cell) { return cell + LabelBand; }

}  // namespace

int MaxColumns(int cell) { return MaxPageSide / cell; }

int MaxRowsPerPage(int cell) { return MaxPageSide / CellHeightFor(cell); }

int SheetLayout::CellHeight() const { return CellHeightFor(cell_); }

int SheetLayout::PageCount(int objects) const {
    return (objects + CellsPerPage() - 1) / CellsPerPage();
}

QSize SheetLayout::PageSize(int cells) const {
    const int rows = (cells + columns_ - 1) / columns_;
    return QSize(columns_ * cell_, rows * CellHeight());
}

QRect SheetLayout::CellRect(int slot) const {
    return QRect(slot % columns_ * cell_, slot / columns_ * CellHeight(), cell_, CellHeight());
}

QRect SheetLayout::FrameRect(int slot) const {
    return CellRect(slot).adjusted(FrameInset, FrameInset, -FrameInset, -FrameInset);
}

QRect SheetLayout::DrawBox(int slot) const {
    const QRect cell = CellRect(slot);
    const int side = cell_ - 2 * Padding;
    return QRect(cell.left() + Padding, cell.top() + Padding, side, side);
}

QRect SheetLayout::LabelLine(int slot, int line) const {
    const QRect box = DrawBox(slot);
    return QRect(box.left(), box.bottom() + 1 + LabelGap + line * LabelPitch, box.width(), LabelPitch);
}

std::string PageFileName(const std::string& out, int page) {
    if (page == 1) return out;
    const size_t dot = out.rfind('.');
    return out.substr(0, dot) + "-" + std::to_string(page) + out.substr(dot);
}

}  // namespace katalog

// A sheet page of pixels put together from its cells as DrawnCell made them. The cells' palettes
// are joined into the page's, and the page is written a row of pixels at a time from the cells'
// own rows: it is never drawn whole. Only a page of more than 256 colours is, in RGB.

#include <array>
#include <vector>

#include <QImage>
#include <QPainter>

#include "tools/indexed_png.h"
#include "tools/palette_image.h"
#include "tools/png_output.h"
#include "tools/sheet_page.h"

namespace katalog {

namespace {

class PngSheetPage : public SheetPage {
public:
    PngSheetPage(const SheetLayout& layout, int cells)
        : layout_(layout), size_(layout.PageSize(cells)), cells_(static_cast<size_t>(cells)) {
        // The ground of the cells and of the empty places after the last one.
        palette_.IndexOf(qRgb(255, 255, 255));
    }

    void AddCell(int slot, const SheetEntry& entry) override {
        Cell& cell = cells_[static_cast<size_t>(slot)];
        cell.image = entry.drawing;
        if (cell.image.isNull()) return;  // no memory to draw it in: left white
        if (cell.image.format() != QImage::Format_Indexed8) {
            too_many_colors_ = true;
            return;
        }
        const QList<QRgb> colors = cell.image.colorTable();
        for (qsizetype i = 0; i < colors.size() && !too_many_colors_; ++i) {
            const int index = palette_.IndexOf(colors[i]);
            too_many_colors_ = index < 0;
            cell.to_page[static_cast<size_t>(i)] = static_cast<uchar>(index);
        }
    }

    QByteArray Finish() override { return too_many_colors_ ? RgbPng() : PalettePng(); }

private:
    struct Cell {
        QImage image;                      // empty: no cell in this place
        std::array<uchar, 256> to_page{};  // the cell's palette index to the page's
    };

    QByteArray PalettePng() const {
        IndexedPngWriter png(size_, palette_.Colors());
        std::vector<uchar> row(static_cast<size_t>(size_.width()));
        const int columns = size_.width() / layout_.CellRect(0).width();
        const int cell_height = layout_.CellRect(0).height();
        for (int y = 0; y < size_.height(); ++y) {
            const int first = y / cell_height * columns;
            for (int slot = first; slot < first + columns; ++slot) {
                const QRect place = layout_.CellRect(slot);
                uchar* out = row.data() + place.left();
                if (static_cast<size_t>(slot) >= cells_.size() ||
                    cells_[static_cast<size_t>(slot)].image.isNull()) {
                    std::fill(out, out + place.width(), uchar{0});
                    continue;
                }
                const Cell& cell = cells_[static_cast<size_t>(slot)];
                const uchar* in = cell.image.constScanLine(y - place.top());
                for (int x = 0; x < place.width(); ++x) out[x] = cell.to_page[in[x]];
            }
            png.AddRow(row.data());
        }
        return png.Finish();
    }

    QByteArray RgbPng() const {
        QImage page(size_, QImage::Format_RGB32);
        if (page.isNull()) return {};
        page.fill(Qt::white);
        QPainter painter(&page);
        for (size_t slot = 0; slot < cells_.size(); ++slot) {
            painter.drawImage(layout_.CellRect(static_cast<int>(slot)).topLeft(), cells_[slot].image);
        }
        painter.end();
        return EncodePng(page);
    }

    SheetLayout layout_;
    QSize size_;
    std::vector<Cell> cells_;
    Palette palette_;
    bool too_many_colors_ = false;
};

}  // namespace

std::unique_ptr<SheetPage> MakePngSheetPage(const SheetLayout& layout, int cells) {
    return std::make_unique<PngSheetPage>(layout, cells);
}

}  // namespace katalog

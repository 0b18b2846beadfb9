// A sheet page of pixels put together from its cells as DrawnCell made them. The cells' palettes
// are joined into the page's, and the page is written a row of pixels at a time from the cells'
// own rows: it is never drawn whole. Only a page of more than 256 colours is, in RGB.

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QImage>
#include <QPainter>

#include "indexed_png.h"
#include "palette_image.h"
#include "png_output.h"
#include "sheet_page.h"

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
        IndexedPngWriter png(size_, palette_.Colors(), RowCoding::Copies);
        std::vector<uchar> row(static_cast<size_t>(size_.width()));
        const QRect first = layout_.CellRect(0);
        const int columns = size_.width() / first.width();
        for (int top = 0; top < size_.height(); top += first.height()) {
            const size_t band = static_cast<size_t>(top / first.height() * columns);
            for (int y = 0; y < first.height(); ++y) {
                if (y > 0 && RowRepeats(band, static_cast<size_t>(columns), y)) {
                    png.RepeatRow();
                    continue;
                }
                for (size_t column = 0; column < static_cast<size_t>(columns); ++column) {
                    uchar* out = row.data() + column * static_cast<size_t>(first.width());
                    const size_t slot = band + column;
                    if (slot < cells_.size() && !cells_[slot].image.isNull()) {
                        CellRow(cells_[slot], y, out);
                    } else {
                        std::fill(out, out + first.width(), uchar{0});
                    }
                }
                png.AddRow(row.data());
            }
        }
        return png.Finish();
    }

    // Whether row `y` of each cell of the band that starts at `band` is the same as its row above,
    // and so the page's row the same as the row before: most rows of a band are. Asked of the
    // cells' rows of a byte a pixel, it spares putting the page's row together and comparing it.
    bool RowRepeats(size_t band, size_t columns, int y) const {
        for (size_t slot = band; slot < band + columns && slot < cells_.size(); ++slot) {
            const QImage& image = cells_[slot].image;
            if (image.isNull()) continue;
            if (std::memcmp(image.constScanLine(y), image.constScanLine(y - 1),
                            static_cast<size_t>(image.width())) != 0)
                return false;
        }
        return true;
    }

    // Row `y` of `cell` in the page's indices. Most of a cell is its white, the first colour it
    // meets: runs of its index 0 go over eight at a time.
    static void CellRow(const Cell& cell, int y, uchar* out) {
        const uchar* in = cell.image.constScanLine(y);
        const int width = cell.image.width();
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            uint64_t eight = 0;
            std::memcpy(&eight, in + x, sizeof eight);
            if (eight == 0) {
                std::memset(out + x, cell.to_page[0], sizeof eight);
                continue;
            }
            for (int k = x; k < x + 8; ++k) out[k] = cell.to_page[in[k]];
        }
        for (; x < width; ++x) out[x] = cell.to_page[in[x]];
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

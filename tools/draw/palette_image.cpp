#include "tools/draw/palette_image.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace katalog {

namespace {

constexpr int kMaxPaletteSize = 256;

// Colour to palette index, by open addressing in a table four times the palette's size.
class ColorIndex {
public:
    ColorIndex() { slots_.fill(kEmpty); }

    // The colour's index, added when new; -1 once a colour would be the 257th.
    int IndexOf(QRgb color) {
        size_t slot = (color * 2654435761u) >> (32 - kSlotBits);
        while (slots_[slot] != kEmpty && colors_[slots_[slot]] != color) slot = (slot + 1) & (kSlotCount - 1);
        if (slots_[slot] == kEmpty) {
            if (colors_.size() == kMaxPaletteSize) return -1;
            slots_[slot] = static_cast<int16_t>(colors_.size());
            colors_.push_back(color);
        }
        return slots_[slot];
    }

    const QList<QRgb>& Colors() const { return colors_; }

private:
    static constexpr int kSlotBits = 10;
    static constexpr size_t kSlotCount = size_t{1} << kSlotBits;
    static constexpr int16_t kEmpty = -1;
    std::array<int16_t, kSlotCount> slots_;
    QList<QRgb> colors_;
};

}  // namespace

QImage WithPalette(const QImage& image) {
    if (image.format() != QImage::Format_RGB32) return QImage();
    QImage indexed(image.size(), QImage::Format_Indexed8);
    if (indexed.isNull()) return indexed;
    ColorIndex index;
    const int width = image.width();  // not inlined by Qt: kept out of the loops
    const size_t row_bytes = static_cast<size_t>(width) * sizeof(QRgb);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        // Drawings are mostly rows like the row above and runs of one colour: both are carried
        // over without a look-up.
        if (y > 0 && std::memcmp(row, image.constScanLine(y - 1), row_bytes) == 0) {
            std::memcpy(out, indexed.constScanLine(y - 1), static_cast<size_t>(width));
            continue;
        }
        int current = -1;
        for (int x = 0; x < width; ++x) {
            if (current < 0 || row[x] != row[x - 1]) {
                current = index.IndexOf(row[x]);
                if (current < 0) return QImage();
            }
            out[x] = static_cast<uchar>(current);
        }
    }
    indexed.setColorTable(index.Colors());
    return indexed;
}

}  // namespace katalog

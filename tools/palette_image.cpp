#include "tools/palette_image.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace katalog {

namespace {

constexpr int MaxPaletteSize = 256;

// Colour to palette index, by open addressing in a table four times the palette's size.
class ColourIndex {
public:
    ColourIndex() { slots_.fill(Empty); }

    // The colour's index, added when new; -1 once a colour would be the 257th.
    int IndexOf(QRgb colour) {
        size_t slot = (colour * 2654435761u) >> (32 - SlotBits);
        while (slots_[slot] != Empty && colours_[slots_[slot]] != colour) slot = (slot + 1) & (SlotCount - 1);
        if (slots_[slot] == Empty) {
            if (colours_.size() == MaxPaletteSize) return -1;
            slots_[slot] = static_cast<int16_t>(colours_.size());
            colours_.push_back(colour);
        }
        return slots_[slot];
    }

    const QList<QRgb>& colours() const { return colours_; }

private:
    static constexpr int SlotBits = 10;
    static constexpr size_t SlotCount = size_t{1} << SlotBits;
    static constexpr int16_t Empty = -1;
    std::array<int16_t, SlotCount> slots_;
    QList<QRgb> colours_;
};

}  // namespace

QImage WithPalette(const QImage& image) {
    if (image.format() != QImage::Format_RGB32) return QImage();
    QImage indexed(image.size(), QImage::Format_Indexed8);
    if (indexed.isNull()) return indexed;
    ColourIndex index;
    const int width = image.width();  // not inlined by Qt: kept out of the loops
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(QRgb);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        // Drawings are mostly rows like the row above and runs of one colour: both are carried
        // over without a look-up.
        if (y > 0 && std::memcmp(row, image.constScanLine(y - 1), rowBytes) == 0) {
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
    indexed.setColorTable(index.colours());
    return indexed;
}

}  // namespace katalog

#pragma once
// An RGB image as palette indices, when it has few enough colours. Drawings of the format nearly
// always have: white, black, grey and a handful of pen and fill colours.

#include <array>
#include <cstddef>
#include <cstdint>

#include <QImage>
#include <QList>

namespace katalog {

// Up to 256 colours, each numbered in the order it was first met.
class Palette {
public:
    static constexpr int kMaxSize = 256;

    Palette() { slots_.fill(kEmpty); }

    // The colour's index, added when new; -1 once a colour would be the 257th.
    int IndexOf(QRgb color) {
        size_t slot = (color * 2654435761u) >> (32 - kSlotBits);
        while (slots_[slot] != kEmpty && colors_[slots_[slot]] != color) slot = (slot + 1) & (kSlotCount - 1);
        if (slots_[slot] == kEmpty) {
            if (colors_.size() == kMaxSize) return -1;
            slots_[slot] = static_cast<int16_t>(colors_.size());
            colors_.push_back(color);
        }
        return slots_[slot];
    }

    const QList<QRgb>& Colors() const { return colors_; }

private:
    // Open addressing in a table four times the palette's size.
    static constexpr int kSlotBits = 10;
    static constexpr size_t kSlotCount = size_t{1} << kSlotBits;
    static constexpr int16_t kEmpty = -1;
    std::array<int16_t, kSlotCount> slots_;
    QList<QRgb> colors_;
};

// The same pixels as an 8-bit palette image whose colour table holds exactly the image's colours
// (at most 256, in order of first appearance), or a null image when there are more or `image` is
// not RGB32.
QImage WithPalette(const QImage& image);

}  // namespace katalog

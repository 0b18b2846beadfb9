#include "palette_image.h"

#include <cstdint>
#include <cstring>

namespace katalog {

namespace {

// Runs this long or longer are filled by memset; shorter ones, as in smoothed edges, by hand.
constexpr int kLongRun = 16;

// Where the run of row[x]'s colour that starts at `x` ends; four pixels at a time.
int RunEnd(const QRgb* row, int x, int width) {
    const QRgb color = row[x];
    const uint64_t two = uint64_t{color} << 32 | color;
    int end = x + 1;
    for (; end + 4 <= width; end += 4) {
        uint64_t first = 0;
        uint64_t second = 0;
        std::memcpy(&first, row + end, sizeof first);
        std::memcpy(&second, row + end + 2, sizeof second);
        if (first != two || second != two) break;
    }
    while (end < width && row[end] == color) ++end;
    return end;
}

}  // namespace

QImage WithPalette(const QImage& image) {
    if (image.format() != QImage::Format_RGB32) return QImage();
    QImage indexed(image.size(), QImage::Format_Indexed8);
    if (indexed.isNull()) return indexed;
    Palette palette;
    // Qt's accessors are not inlined, and scanLine() checks for sharing each time: kept out of
    // the loops.
    const int width = image.width();
    const size_t row_bytes = static_cast<size_t>(width) * sizeof(QRgb);
    const uchar* const in_bits = image.constBits();
    const qsizetype in_stride = image.bytesPerLine();
    uchar* const out_bits = indexed.bits();
    const qsizetype out_stride = indexed.bytesPerLine();
    for (int y = 0; y < image.height(); ++y) {
        const uchar* in = in_bits + y * in_stride;
        const auto* row = reinterpret_cast<const QRgb*>(in);
        uchar* out = out_bits + y * out_stride;
        // Drawings are mostly rows like the row above and runs of one colour: both are carried
        // over without a look-up.
        if (y > 0 && std::memcmp(in, in - in_stride, row_bytes) == 0) {
            std::memcpy(out, out - out_stride, static_cast<size_t>(width));
            continue;
        }
        for (int x = 0; x < width;) {
            const QRgb color = row[x];
            const int index = palette.IndexOf(color);
            if (index < 0) return QImage();
            const int end = RunEnd(row, x, width);
            if (end - x >= kLongRun) {
                std::memset(out + x, index, static_cast<size_t>(end - x));
            } else {
                for (int k = x; k < end; ++k) out[k] = static_cast<uchar>(index);
            }
            x = end;
        }
    }
    indexed.setColorTable(palette.Colors());
    return indexed;
}

}  // namespace katalog

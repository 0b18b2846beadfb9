#include "palette_image.h"

#include <cstring>

namespace katalog {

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
        int current = -1;
        for (int x = 0; x < width; ++x) {
            if (current < 0 || row[x] != row[x - 1]) {
                current = palette.IndexOf(row[x]);
                if (current < 0) return QImage();
            }
            out[x] = static_cast<uchar>(current);
        }
    }
    indexed.setColorTable(palette.Colors());
    return indexed;
}

}  // namespace katalog

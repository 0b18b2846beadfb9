#include "palette_image.h"

#include <cstring>

namespace katalog {

QImage WithPalette(const QImage& image) {
    if (image.format() != QImage::Format_RGB32) return QImage();
    QImage indexed(image.size(), QImage::Format_Indexed8);
    if (indexed.isNull()) return indexed;
    Palette palette;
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

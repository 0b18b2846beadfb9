#pragma once
// Rendering a scene and reading its pixels back as the file format's 0x00BBGGRR colours.

#include <QImage>

#include "redraw.h"

namespace katalog::testing {

inline int32_t PixelColor(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

inline View ViewAt(int zoom_position, float shift = 0, int32_t layout = 0) {
    return View{ScaleForPosition(zoom_position), shift, layout};
}

// Columns of row `y` whose pixel has `color`.
inline std::vector<int> ColumnsOf(const QImage& image, int y, int32_t color) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x)
        if (PixelColor(image, x, y) == color) columns.push_back(x);
    return columns;
}

inline constexpr int32_t kWhite = 16777215;
inline constexpr int32_t kBlack = 0;
inline constexpr int32_t kRed = 255;
inline constexpr int32_t kBlue = 16744448;
inline constexpr int32_t kGrey = 8421504;

}  // namespace katalog::testing

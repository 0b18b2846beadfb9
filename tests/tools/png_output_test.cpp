// PNG files as the tool encodes them: every image reads back to the same pixels, stored with the
// fewest bits a pixel its colours allow.

#include <gtest/gtest.h>

#include <utility>

#include <QImage>

#include "indexed_png.h"
#include "palette_image.h"
#include "png_output.h"

namespace katalog {
namespace {

// An image of `colours` colours in stripes one pixel wide, so that neighbouring pixels differ and
// every packing position of a byte is used; the last rows repeat the first.
QImage Stripes(int width, int height, int colors) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int k = (x + (y % 3)) % colors;
            image.setPixel(x, y, qRgb(k & 0xFF, (k * 7) & 0xFF, k >> 8));
        }
    }
    return image;
}

struct PngCase {
    int colors;
    int width;
    int bit_depth;   // as the file's header says
    int color_type;  // 3: palette, 2: RGB
};

TEST(Png, ReadsBackToTheSamePixelsWithTheFewestBits) {
    const PngCase cases[] = {
        {1, 5, 1, 3},    {2, 9, 1, 3},   {3, 7, 2, 3},     {4, 13, 2, 3},    {5, 3, 4, 3},
        {16, 601, 4, 3}, {17, 31, 8, 3}, {256, 300, 8, 3}, {257, 300, 8, 2}, {1000, 1001, 8, 2},
    };
    for (const PngCase& c : cases) {
        const QImage image = Stripes(c.width, 6, c.colors);
        const QByteArray bytes = EncodePng(image);

        const QImage read = QImage::fromData(bytes, "png");
        ASSERT_EQ(read.size(), image.size()) << c.colors;
        EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB32) == image)
            << c.colors << " colours, " << c.width;
        ASSERT_GT(bytes.size(), 26);
        EXPECT_EQ(bytes[24], c.bit_depth) << c.colors;
        EXPECT_EQ(bytes[25], c.color_type) << c.colors;
    }
}

// A sheet's pages are deflated as runs and copies of the row above: the same pixels come back at
// every packing and for runs of every length and alignment, rows repeated in pairs (whose packing
// the writer keeps) included.
TEST(Png, PagesOfCopiedRowsReadBackToTheSamePixels) {
    // Colours, and the length of a run of one colour.
    const std::pair<int, int> cases[] = {{2, 3}, {3, 3}, {16, 3}, {17, 3}, {256, 3}, {5, 1}, {5, 2}, {5, 5}};
    for (const auto& [colors, run] : cases) {
        QImage image(37, 9, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int k = (x / run + y / 2) % colors;
                image.setPixel(x, y, qRgb(k, 255 - k, 7));
            }
        }
        const QImage indexed = WithPalette(image);
        IndexedPngWriter writer(indexed.size(), indexed.colorTable(), RowCoding::Copies);
        for (int y = 0; y < indexed.height(); ++y) writer.AddRow(indexed.constScanLine(y));

        const QImage read = QImage::fromData(writer.Finish(), "png");
        EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB32) == image)
            << colors << " colours, runs of " << run;
    }
}

}  // namespace
}  // namespace katalog

#include "png_output.h"

#include <QBuffer>
#include <QImageWriter>

#include "indexed_png.h"
#include "palette_image.h"

namespace katalog {

namespace {

// Qt turns a PNG quality q into zlib level (100 - q) * 9 / 91: 80 is level 1, the fastest that
// still compresses (see indexed_png.h).
constexpr int kFastestDeflateQuality = 80;

// More than 256 colours: Qt's encoder, 3 bytes a pixel.
QByteArray EncodeRgbPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(kFastestDeflateQuality);
    return writer.write(image) ? bytes : QByteArray();
}

}  // namespace

QByteArray EncodePng(const QImage& image) {
    if (image.isNull()) return {};
    const QImage indexed = WithPalette(image);
    return indexed.isNull() ? EncodeRgbPng(image) : EncodeIndexedPng(indexed);
}

}  // namespace katalog

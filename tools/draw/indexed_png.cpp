#include "tools/draw/indexed_png.h"

#include <cstdint>
#include <cstring>

#include <zlib.h>

namespace katalog {

namespace {

constexpr int kFastestDeflate = 1;
constexpr char kPaletteColorType = 3;

// Every PNG chunk ends with the CRC-32 of ISO 3309, which is zlib's.
uint32_t Crc32(const char* data, qsizetype size) {
    return static_cast<uint32_t>(::crc32_z(::crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(data),
                                           static_cast<z_size_t>(size)));
}

void AppendBigEndian(QByteArray& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

// Length, type, data, and the CRC of type and data.
void AppendChunk(QByteArray& png, const char (&type)[5], const QByteArray& data) {
    AppendBigEndian(png, static_cast<uint32_t>(data.size()));
    const qsizetype start = png.size();
    png.append(type, 4).append(data);
    AppendBigEndian(png, Crc32(png.constData() + start, png.size() - start));
}

int BitDepthFor(qsizetype colors) {
    if (colors <= 2) return 1;
    if (colors <= 4) return 2;
    if (colors <= 16) return 4;
    return 8;
}

// The image data before deflating: each row is a filter byte (0, none: the predicting filters buy
// little on drawings and cost a pass each) and the indices packed `depth` bits each, the first
// pixel in the highest bits.
QByteArray PackedRows(const QImage& indexed, int depth) {
    const int width = indexed.width();
    const int per_byte = 8 / depth;
    const qsizetype row_bytes = 1 + (width + per_byte - 1) / per_byte;
    QByteArray rows(row_bytes * indexed.height(), '\0');
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* in = indexed.constScanLine(y);
        auto* out = reinterpret_cast<uchar*>(rows.data() + y * row_bytes) + 1;
        if (y > 0 && std::memcmp(in, indexed.constScanLine(y - 1), static_cast<size_t>(width)) == 0) {
            std::memcpy(out, out - row_bytes, static_cast<size_t>(row_bytes - 1));
            continue;
        }
        if (depth == 8) {
            std::memcpy(out, in, static_cast<size_t>(width));
            continue;
        }
        for (int x = 0; x < width; ++x) {
            const int shift = 8 - depth * (x % per_byte + 1);
            out[x / per_byte] = static_cast<uchar>(out[x / per_byte] | (in[x] << shift));
        }
    }
    return rows;
}

}  // namespace

QByteArray EncodeIndexedPng(const QImage& indexed) {
    const int depth = BitDepthFor(indexed.colorCount());
    QByteArray png("\x89PNG\r\n\x1a\n", 8);

    QByteArray header;
    AppendBigEndian(header, static_cast<uint32_t>(indexed.width()));
    AppendBigEndian(header, static_cast<uint32_t>(indexed.height()));
    // Bit depth, colour type, then deflate, no filter method beyond the standard, no interlace.
    header.append(static_cast<char>(depth)).append(kPaletteColorType).append(3, '\0');
    AppendChunk(png, "IHDR", header);

    QByteArray palette;
    for (const QRgb color : indexed.colorTable()) {
        palette.append(static_cast<char>(qRed(color)))
            .append(static_cast<char>(qGreen(color)))
            .append(static_cast<char>(qBlue(color)));
    }
    AppendChunk(png, "PLTE", palette);

    // qCompress gives the zlib stream IDAT holds, after four bytes of its own for the length.
    AppendChunk(png, "IDAT", qCompress(PackedRows(indexed, depth), kFastestDeflate).mid(4));
    AppendChunk(png, "IEND", QByteArray());
    return png;
}

}  // namespace katalog

#include "indexed_png.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include <zlib.h>

namespace katalog {

namespace {

constexpr int kFastestDeflate = 1;
constexpr char kPaletteColorType = 3;
constexpr char kNoFilter = 0;
// Deflate's output goes straight into the file; it grows by at least this much at a time.
constexpr qsizetype kLeastGrowth = 64 * 1024;

// Every PNG chunk ends with the CRC-32 of ISO 3309, which is zlib's.
uint32_t Crc32(const char* data, qsizetype size) {
    return static_cast<uint32_t>(::crc32_z(::crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(data),
                                           static_cast<z_size_t>(size)));
}

void AppendBigEndian(QByteArray& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

// The CRC of the chunk that starts at `start` (its length) and runs to the end of `png`.
void EndChunk(QByteArray& png, qsizetype start) {
    AppendBigEndian(png, Crc32(png.constData() + start + 4, png.size() - start - 4));
}

// Length, type, data, and the CRC of type and data.
void AppendChunk(QByteArray& png, const char (&type)[5], const QByteArray& data) {
    const qsizetype start = png.size();
    AppendBigEndian(png, static_cast<uint32_t>(data.size()));
    png.append(type, 4).append(data);
    EndChunk(png, start);
}

int BitDepthFor(qsizetype colors) {
    if (colors <= 2) return 1;
    if (colors <= 4) return 2;
    if (colors <= 16) return 4;
    return 8;
}

}  // namespace

IndexedPngWriter::IndexedPngWriter(QSize size, const QList<QRgb>& palette, RowCoding coding)
    : width_(size.width()), depth_(BitDepthFor(palette.size())) {
    png_ = QByteArray("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    AppendBigEndian(header, static_cast<uint32_t>(size.width()));
    AppendBigEndian(header, static_cast<uint32_t>(size.height()));
    // Bit depth, colour type, then deflate, no filter method beyond the standard, no interlace.
    header.append(static_cast<char>(depth_)).append(kPaletteColorType).append(3, '\0');
    AppendChunk(png_, "IHDR", header);

    QByteArray colors;
    for (const QRgb color : palette) {
        colors.append(static_cast<char>(qRed(color)))
            .append(static_cast<char>(qGreen(color)))
            .append(static_cast<char>(qBlue(color)));
    }
    AppendChunk(png_, "PLTE", colors);

    // The IDAT chunk's length is known once its data is deflated.
    idat_start_ = png_.size();
    png_.append(4, '\0').append("IDAT", 4);
    written_ = png_.size();

    // Each row: a filter byte (none: the predicting filters buy little on drawings and cost a pass
    // each) and the indices packed `depth_` bits each, the first pixel in the highest bits.
    const int per_byte = 8 / depth_;
    row_.assign(1 + static_cast<size_t>((width_ + per_byte - 1) / per_byte), 0);
    row_[0] = kNoFilter;
    try {
        if (coding == RowCoding::Copies) {
            copies_ = std::make_unique<RowDeflater>(row_.size(), png_);
            return;
        }
        stream_ = std::make_unique<z_stream_s>();
    } catch (const std::bad_alloc&) {
        failed_ = true;
        return;
    }
    failed_ = deflateInit(stream_.get(), kFastestDeflate) != Z_OK;
    if (failed_) stream_.reset();
}

IndexedPngWriter::~IndexedPngWriter() {
    if (stream_) deflateEnd(stream_.get());
}

void IndexedPngWriter::AddRow(const uchar* indices) {
    if (failed_) return;
    uchar* out = row_.data() + 1;
    const auto width = static_cast<size_t>(width_);
    if (depth_ == 8) {
        std::memcpy(out, indices, width);
    } else if (last_.empty() || std::memcmp(indices, last_.data(), width) != 0) {
        // Drawings have many rows like the row above: their packing is kept, not made again.
        const int per_byte = 8 / depth_;
        std::fill(row_.begin() + 1, row_.end(), 0);
        for (int x = 0; x < width_; ++x) {
            const int shift = 8 - depth_ * (x % per_byte + 1);
            out[x / per_byte] = static_cast<uchar>(out[x / per_byte] | (indices[x] << shift));
        }
        last_.assign(indices, indices + width);
    }
    failed_ = !Deflate(row_.data(), row_.size(), Z_NO_FLUSH);
}

void IndexedPngWriter::RepeatRow() {
    if (failed_) return;
    if (!copies_) {
        failed_ = !Deflate(row_.data(), row_.size(), Z_NO_FLUSH);
        return;
    }
    try {
        copies_->RepeatRow(row_.data());
    } catch (const std::bad_alloc&) {
        failed_ = true;
    }
}

bool IndexedPngWriter::EndData() {
    if (!copies_) {
        if (!Deflate(nullptr, 0, Z_FINISH)) return false;
        png_.resize(written_);
        return true;
    }
    copies_->Finish();
    return true;
}

QByteArray IndexedPngWriter::Finish() {
    try {
        if (failed_ || !EndData()) return {};
        const auto data_size = static_cast<uint32_t>(png_.size() - idat_start_ - 8);
        for (int i = 0; i < 4; ++i)
            png_[idat_start_ + i] = static_cast<char>((data_size >> (24 - 8 * i)) & 0xFF);
        EndChunk(png_, idat_start_);
        AppendChunk(png_, "IEND", QByteArray());
    } catch (const std::bad_alloc&) {
        return {};
    }
    return std::move(png_);
}

bool IndexedPngWriter::Deflate(const uchar* bytes, size_t size, int flush) {
    if (copies_) {
        try {
            copies_->AddRow(bytes);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    stream_->next_in = const_cast<Bytef*>(bytes);
    stream_->avail_in = static_cast<uInt>(size);
    for (;;) {
        try {
            if (png_.size() - written_ < kLeastGrowth)
                png_.resize(png_.size() + std::max(kLeastGrowth, png_.size() / 2));
        } catch (const std::bad_alloc&) {
            return false;
        }
        stream_->next_out = reinterpret_cast<Bytef*>(png_.data() + written_);
        stream_->avail_out = static_cast<uInt>(png_.size() - written_);
        const int result = deflate(stream_.get(), flush);
        written_ = png_.size() - stream_->avail_out;
        if (result == Z_STREAM_END) return true;
        if (flush == Z_FINISH && result != Z_OK) return false;
        if (result != Z_OK && result != Z_BUF_ERROR) return false;
        // Without a flush deflate keeps what it cannot put out yet: room left (or nothing left to
        // do, its "buffer error") means it took every byte.
        if (flush == Z_NO_FLUSH && (stream_->avail_out > 0 || result == Z_BUF_ERROR)) return true;
    }
}

QByteArray EncodeIndexedPng(const QImage& indexed) {
    IndexedPngWriter writer(indexed.size(), indexed.colorTable());
    for (int y = 0; y < indexed.height(); ++y) writer.AddRow(indexed.constScanLine(y));
    return writer.Finish();
}

}  // namespace katalog

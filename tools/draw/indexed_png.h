#pragma once
// PNG encoding of a palette image with as few bits a pixel as its palette allows: 1, 2, 4 or 8.
// Qt writes palette images with 8 bits a pixel (1 only for two-colour mono images), and deflating
// those bytes is most of what a catalogue export costs; a drawing of white, black, grey and a few
// colours needs 2 or 4.
// The few chunks are written here by hand over zlib rather than through libpng: libpng would write
// the same bytes, but the Windows build would then need a libpng cross-built beside Qt.

#include <memory>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

#include "row_deflate.h"

struct z_stream_s;

namespace katalog {

// How the rows are deflated.
enum class RowCoding {
    // zlib at its fastest level: the drawings' long runs compress well at any level.
    Search,
    // Runs and copies of the row above only (RowDeflater): several times faster on a sheet's
    // page, whose cells repeat many rows, and smaller there, but a quarter larger on one drawing.
    Copies,
};

// The PNG file of a palette image handed over row by row, deflated as the rows come. A page of a
// sheet is put together from its cells a row at a time.
class IndexedPngWriter {
public:
    // An image of `size` whose pixels are indices into `palette` (1 to 256 colours).
    IndexedPngWriter(QSize size, const QList<QRgb>& palette, RowCoding coding = RowCoding::Search);
    ~IndexedPngWriter();
    IndexedPngWriter(const IndexedPngWriter&) = delete;
    IndexedPngWriter& operator=(const IndexedPngWriter&) = delete;

    // The next row: size.width() indices, each below the palette's size.
    void AddRow(const uchar* indices);
    // The row before once more, known to be the same without looking: a page's rows where no cell
    // changes.
    void RepeatRow();
    // After the last row: the file, or empty when memory ran out.
    QByteArray Finish();

private:
    // Deflates the bytes (a whole row for RowCoding::Copies) into the IDAT chunk's data; false
    // once it fails.
    bool Deflate(const uchar* bytes, size_t size, int flush);
    // Ends the IDAT chunk's data; false when it fails. May throw std::bad_alloc.
    bool EndData();

    int width_;
    int depth_;  // bits a pixel
    bool failed_ = false;
    std::unique_ptr<z_stream_s> stream_;   // RowCoding::Search
    std::unique_ptr<RowDeflater> copies_;  // RowCoding::Copies, straight into `png_`
    QByteArray png_;                       // the file so far; past `written_` room for zlib's output
    qsizetype written_ = 0;
    qsizetype idat_start_ = 0;  // where the IDAT chunk's length goes
    std::vector<uchar> row_;    // filter byte and packed indices
    std::vector<uchar> last_;   // the indices of the row before, whose packing `row_` still holds
};

// The PNG file of `indexed` (Format_Indexed8, 1 to 256 colours).
QByteArray EncodeIndexedPng(const QImage& indexed);

}  // namespace katalog

#pragma once
// A zlib stream of an image's rows made for drawings, which are long runs of one colour and rows
// like the row above: each byte is sent as it is, as a copy of the byte before it (a run) or as a
// copy of the byte one row above, with deflate's fixed codes. Looking only there, and over eight
// bytes at a time, costs a fraction of zlib's search at its fastest level on such rows, and a row
// that repeats the one above costs next to nothing at all, its checksum included.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <QByteArray>

namespace katalog {

class RowDeflater {
public:
    // A code of deflate's fixed tables, ready to put: its bits in the order they are sent.
    struct Code {
        uint32_t bits = 0;
        int size = 0;
    };

    // Rows of `row_bytes` bytes each; the stream is appended to `out` as it is made.
    RowDeflater(size_t row_bytes, QByteArray& out);

    // The next row. May throw std::bad_alloc, as `out` grows.
    void AddRow(const unsigned char* row);
    // The next row, which the caller knows to be the row before again: what AddRow(row) makes,
    // without comparing `row` with it. May throw std::bad_alloc.
    void RepeatRow(const unsigned char* row);
    // Ends the stream, checksum included. May throw std::bad_alloc.
    void Finish();

private:
    // Whether a row equal to the row above can be sent as a copy of it.
    bool CopiesAbove() const;
    // The row above once more.
    void RepeatAbove();
    void Literal(unsigned char byte);
    // Sends the run or copy held back, if any.
    void EndCopy();
    // `size` bits of `bits`, the first one lowest.
    void Put(uint32_t bits, int size) {
        pending_ |= uint64_t{bits} << pending_bits_;
        pending_bits_ += size;
        if (pending_bits_ >= 32) {
            if (used_ + 4 > buffer_.size()) Flush();
            for (int i = 0; i < 4; ++i) buffer_[used_++] = static_cast<unsigned char>(pending_ >> (8 * i));
            pending_ >>= 32;
            pending_bits_ -= 32;
        }
    }
    // Hands the finished bytes to `out_`.
    void Flush();

    size_t row_bytes_;
    QByteArray& out_;
    std::vector<unsigned char> buffer_;  // finished bytes not yet in `out_`
    size_t used_ = 0;
    uint64_t pending_ = 0;  // bits not yet in `buffer_`, fewer than 32
    int pending_bits_ = 0;

    std::vector<unsigned char> above_;  // the row before, empty before the first
    uint32_t above_adler_ = 1;          // the Adler-32 of `above_` alone
    bool copies_above_;                 // whether a row is near enough to copy from
    Code run_distance_;                 // the code of distance 1
    Code above_distance_;               // and of a row's length back
    uint32_t adler_ = 1;                // of everything so far
    bool any_byte_ = false;             // whether `last_` is set
    unsigned char last_ = 0;            // the last byte of the stream so far

    // A copy held back so that it may go on in the next row: its length, and whether it is a run
    // (distance 1) or from the row above (distance `row_bytes_`).
    size_t copy_length_ = 0;
    bool copy_is_run_ = false;
    unsigned char run_byte_ = 0;  // what a run repeats
};

}  // namespace katalog

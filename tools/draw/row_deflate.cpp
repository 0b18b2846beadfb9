#include "row_deflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include <zlib.h>

namespace katalog {

namespace {

using Code = RowDeflater::Code;

constexpr uint32_t Reversed(uint32_t code, int size) {
    uint32_t reversed = 0;
    for (int i = 0; i < size; ++i) reversed |= ((code >> i) & 1u) << (size - 1 - i);
    return reversed;
}

// A literal or length symbol's fixed Huffman code; Huffman codes go out highest bit first.
constexpr Code SymbolCode(int symbol) {
    if (symbol < 144) return {Reversed(0x30u + symbol, 8), 8};
    if (symbol < 256) return {Reversed(0x190u + (symbol - 144), 9), 9};
    if (symbol < 280) return {Reversed(symbol - 256u, 7), 7};
    return {Reversed(0xC0u + (symbol - 280), 8), 8};
}

// Every literal's code, worked out once: one is put for nearly every smoothed pixel of text.
constexpr std::array<Code, 256> kLiteralCodes = [] {
    std::array<Code, 256> codes{};
    for (int byte = 0; byte < 256; ++byte) codes[byte] = SymbolCode(byte);
    return codes;
}();

constexpr int kEndOfBlock = 256;
constexpr size_t kMinCopy = 3;
constexpr size_t kMaxCopy = 258;
constexpr size_t kMaxDistance = 32768;

// Each copy length's symbol with its extra bits after it.
constexpr std::array<Code, kMaxCopy + 1> kLengthCodes = [] {
    constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                 15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    std::array<Code, kMaxCopy + 1> codes{};
    for (int k = 0; k < 29; ++k) {
        const int last = k + 1 < 29 ? kLengthBase[k + 1] - 1 : kLengthBase[k];
        for (int length = kLengthBase[k]; length <= last && length <= static_cast<int>(kMaxCopy); ++length) {
            const Code symbol = SymbolCode(257 + k);
            codes[length] = {symbol.bits | static_cast<uint32_t>(length - kLengthBase[k]) << symbol.size,
                             symbol.size + kLengthExtra[k]};
        }
    }
    return codes;
}();

// A distance's five-bit code with its extra bits after it.
Code DistanceCode(size_t distance) {
    constexpr std::array<int, 30> kDistanceBase = {
        1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    int k = 29;
    while (kDistanceBase[k] > static_cast<int>(distance)) --k;
    const int extra = k < 4 ? 0 : k / 2 - 1;
    return {Reversed(static_cast<uint32_t>(k), 5) | static_cast<uint32_t>(distance - kDistanceBase[k]) << 5,
            5 + extra};
}

// How many bytes from the start `a` and `b` have in common, out of `size`; eight at a time.
size_t SameLength(const unsigned char* a, const unsigned char* b, size_t size) {
    size_t k = 0;
    for (; k + 8 <= size; k += 8) {
        uint64_t x = 0;
        uint64_t y = 0;
        std::memcpy(&x, a + k, 8);
        std::memcpy(&y, b + k, 8);
        if (x != y) {
            const uint64_t differ = x ^ y;
            if constexpr (std::endian::native == std::endian::little) return k + std::countr_zero(differ) / 8;
            return k + std::countl_zero(differ) / 8;
        }
    }
    while (k < size && a[k] == b[k]) ++k;
    return k;
}

// How many bytes from `a` on are `byte`, out of `size`.
size_t RunLength(const unsigned char* a, unsigned char byte, size_t size) {
    const uint64_t eight = 0x0101010101010101u * byte;
    size_t k = 0;
    for (; k + 8 <= size; k += 8) {
        uint64_t x = 0;
        std::memcpy(&x, a + k, 8);
        if (x != eight) break;
    }
    while (k < size && a[k] == byte) ++k;
    return k;
}

// The Adler-32 of `size` bytes, as zlib's adler32() gives it. A page's rows are mostly its ground,
// index 0, and zlib takes them a byte at a time: here eight zero bytes at a time add only to the
// second sum.
uint32_t RowAdler32(const unsigned char* bytes, size_t size) {
    constexpr uint64_t kModulus = 65521;
    // Reduced once a block: far below where 64-bit sums could overflow.
    constexpr size_t kBlock = 4096;
    uint64_t a = 1;
    uint64_t b = 0;
    size_t k = 0;
    while (k < size) {
        const size_t end = std::min(size, k + kBlock);
        for (; k + 8 <= end; k += 8) {
            uint64_t eight = 0;
            std::memcpy(&eight, bytes + k, 8);
            if (eight == 0) {
                b += 8 * a;
                continue;
            }
            for (size_t i = k; i < k + 8; ++i) {
                a += bytes[i];
                b += a;
            }
        }
        for (; k < end; ++k) {
            a += bytes[k];
            b += a;
        }
        a %= kModulus;
        b %= kModulus;
    }
    return static_cast<uint32_t>(b << 16 | a);
}

// zlib's header: deflate with a window of 32 KiB, the fastest kind, and its check bits.
constexpr char kZlibHeader[] = {0x78, 0x01};
// The three bits that open a block of fixed codes, the last one or not.
constexpr uint32_t kFixedBlock = 2;
constexpr uint32_t kLastFixedBlock = 3;
constexpr size_t kBufferBytes = 64 * 1024;

}  // namespace

RowDeflater::RowDeflater(size_t row_bytes, QByteArray& out)
    : row_bytes_(row_bytes),
      out_(out),
      buffer_(kBufferBytes),
      copies_above_(row_bytes <= kMaxDistance),
      run_distance_(DistanceCode(1)),
      above_distance_(copies_above_ ? DistanceCode(row_bytes) : Code{}) {
    out_.append(kZlibHeader, sizeof kZlibHeader);
    // One block holds the whole stream: fixed codes need no table, so nothing is gained by more.
    Put(kFixedBlock, 3);
}

bool RowDeflater::CopiesAbove() const { return copies_above_ && !above_.empty() && row_bytes_ >= kMinCopy; }

void RowDeflater::RepeatRow(const unsigned char* row) {
    if (CopiesAbove()) {
        RepeatAbove();
    } else {
        AddRow(row);
    }
}

void RowDeflater::RepeatAbove() {
    const size_t size = row_bytes_;
    adler_ = static_cast<uint32_t>(adler32_combine(adler_, above_adler_, static_cast<z_off_t>(size)));
    // A run that goes on through the row is the shorter code; else the row is a copy of the row
    // above, or more of the one held back.
    const bool holds_run = copy_length_ > 0 && copy_is_run_;
    const bool run_goes_on = holds_run && RunLength(above_.data(), last_, size) == size;
    if (holds_run && !run_goes_on) EndCopy();
    copy_is_run_ = run_goes_on;
    copy_length_ += size;
}

void RowDeflater::AddRow(const unsigned char* row) {
    const size_t size = row_bytes_;
    if (CopiesAbove() && std::memcmp(row, above_.data(), size) == 0) {
        RepeatAbove();
        return;
    }
    const bool above = copies_above_ && !above_.empty();
    const uint32_t row_adler = RowAdler32(row, size);
    adler_ = static_cast<uint32_t>(adler32_combine(adler_, row_adler, static_cast<z_off_t>(size)));

    size_t i = 0;
    while (i < size) {
        // Most bytes that start no copy fail at their first byte: sent without looking further.
        const unsigned char before = i > 0 ? row[i - 1] : last_;
        const bool has_before = i > 0 || any_byte_;
        if (!(above && above_[i] == row[i]) && !(has_before && before == row[i])) {
            Literal(row[i]);
            ++i;
            continue;
        }
        const size_t from_above = above ? SameLength(row + i, above_.data() + i, size - i) : 0;
        const size_t run = has_before ? RunLength(row + i, before, size - i) : 0;
        // The longer copy; when they tie, the one held back, else a run, its distance being the
        // shorter code.
        const bool holds_above = copy_length_ > 0 && !copy_is_run_;
        const bool take_run = run > from_above || (run == from_above && !holds_above);
        const size_t length = take_run ? run : from_above;
        const bool goes_on = copy_length_ > 0 && copy_is_run_ == take_run;
        // A run too short to be a copy is held back too, in case it goes on into the next row.
        if (length >= kMinCopy || (length > 0 && (goes_on || take_run))) {
            if (!goes_on) {
                EndCopy();
                run_byte_ = before;
            }
            copy_is_run_ = take_run;
            copy_length_ += length;
            i += length;
        } else {
            Literal(row[i]);
            ++i;
        }
    }
    last_ = row[size - 1];
    any_byte_ = true;
    if (copies_above_) {
        above_.assign(row, row + size);
        above_adler_ = row_adler;
    }
}

inline void RowDeflater::Literal(unsigned char byte) {
    if (copy_length_ > 0) EndCopy();
    const Code code = kLiteralCodes[byte];
    Put(code.bits, code.size);
}

void RowDeflater::EndCopy() {
    if (copy_length_ == 0) return;
    if (copy_length_ < kMinCopy) {
        // Only a run is held back this short: its bytes are the one before it.
        const Code code = kLiteralCodes[run_byte_];
        for (; copy_length_ > 0; --copy_length_) Put(code.bits, code.size);
        return;
    }
    const Code distance = copy_is_run_ ? run_distance_ : above_distance_;
    size_t left = copy_length_;
    while (left > 0) {
        // Never leave less than the shortest copy for the last piece.
        const size_t piece = left <= kMaxCopy              ? left
                             : left - kMaxCopy >= kMinCopy ? kMaxCopy
                                                           : left - kMinCopy;
        const Code length = kLengthCodes[piece];
        Put(length.bits, length.size);
        Put(distance.bits, distance.size);
        left -= piece;
    }
    copy_length_ = 0;
}

void RowDeflater::Finish() {
    EndCopy();
    const Code end = SymbolCode(kEndOfBlock);
    Put(end.bits, end.size);
    Put(kLastFixedBlock, 3);
    Put(end.bits, end.size);
    // The last bits fill a byte with zeros.
    while (pending_bits_ > 0) {
        if (used_ == buffer_.size()) Flush();
        buffer_[used_++] = static_cast<unsigned char>(pending_);
        pending_ >>= 8;
        pending_bits_ = pending_bits_ > 8 ? pending_bits_ - 8 : 0;
    }
    Flush();
    for (int shift = 24; shift >= 0; shift -= 8) out_.append(static_cast<char>((adler_ >> shift) & 0xFF));
}

void RowDeflater::Flush() {
    out_.append(reinterpret_cast<const char*>(buffer_.data()), static_cast<qsizetype>(used_));
    used_ = 0;
}

}  // namespace katalog

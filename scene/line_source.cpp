#include "line_source.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iterator>

#include "file_pieces.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace katalog {

namespace {

constexpr char kCtrlZ = 26;

// The first LF, CR or Ctrl-Z in [p, end), or `end`: one pass finds the line end of an ordinary
// line and shows at once whether its text needs a closer look.
const char* FindLineByte(const char* p, const char* end) {
#ifdef __SSE2__
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i ctrl_z = _mm_set1_epi8(kCtrlZ);
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, lf), _mm_cmpeq_epi8(chunk, cr)),
                                          _mm_cmpeq_epi8(chunk, ctrl_z));
        if (const int mask = _mm_movemask_epi8(hits); mask != 0)
            return p + std::countr_zero(static_cast<unsigned>(mask));
    }
#endif
    while (p != end && *p != '\n' && *p != '\r' && *p != kCtrlZ) ++p;
    return p;
}

}  // namespace

LineSource::LineSource(std::string_view bytes) : pos_(bytes.data()), end_(bytes.data() + bytes.size()) {}

LineSource::LineSource(int fd, size_t chunk_size)
    : fd_(fd),
      capacity_(std::max<size_t>(chunk_size, 1)),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity_)),
      pos_(buffer_.get()),
      end_(buffer_.get()) {}

LineSource::LineSource(int fd, uint64_t begin, uint64_t end, size_t chunk_size) : LineSource(fd, chunk_size) {
    positioned_ = true;
    offset_ = begin;
    limit_ = std::max(begin, end);
}

LineSource::Status LineSource::Next(std::string_view& text, UsedLength used) {
    if (finished_) return Status::End;
    if (rest_of_line_to_skip_ && !SkipRestOfLine()) {
        finished_ = true;
        return read_error_ ? Status::ReadFailed : Status::End;
    }
    // Bytes from pos_ already searched for LF in vain: a long line that comes in many reads is
    // still searched only once.
    size_t searched = 0;
    for (;;) {
        if (pos_ != end_ && *pos_ == kCtrlZ) {
            finished_ = true;
            return Status::End;
        }
        if (searched == 0) {
            // An ordinary line, ended by LF or CR LF, is its bytes as they stand.
            const char* const hit = FindLineByte(pos_, end_);
            if (hit != end_ && *hit == '\n') return TakeLine(hit, hit + 1, text);
            if (end_ - hit >= 2 && hit[0] == '\r' && hit[1] == '\n') return TakeLine(hit, hit + 2, text);
        }
        const size_t unsearched = static_cast<size_t>(end_ - pos_) - searched;
        if (const void* newline = std::memchr(pos_ + searched, '\n', unsearched)) {
            const char* const line_end = static_cast<const char*>(newline);
            return TakeLine(TextOf(pos_, line_end), line_end + 1, text);
        }
        searched = static_cast<size_t>(end_ - pos_);
        if (fd_ >= 0 && searched == capacity_) {
            if (const std::optional<std::string_view> cut = Settle(used)) {
                // Every byte buffered belongs to this line: the skip goes on after them.
                rest_of_line_to_skip_ = true;
                return TakeLine(*cut, end_, text);
            }
            searched = static_cast<size_t>(end_ - pos_);
        }
        if (!Refill()) {
            finished_ = read_error_ || pos_ == end_;
            if (read_error_) return Status::ReadFailed;
            if (pos_ == end_) return Status::End;
            return TakeLine(TextOf(pos_, end_), end_, text);  // the last line needs no line end
        }
    }
}

LineSource::Status LineSource::TakeLine(std::string_view line_text, const char* next,
                                        std::string_view& text) {
    text = line_text;
    pos_ = next;
    ++lines_;
    return Status::Line;
}

LineSource::Status LineSource::TakeLine(const char* text_end, const char* next, std::string_view& text) {
    return TakeLine(std::string_view(pos_, static_cast<size_t>(text_end - pos_)), next, text);
}

std::string_view LineSource::TextOf(const char* begin, const char* end) {
    size_t length = static_cast<size_t>(end - begin);
    if (const void* stop = std::memchr(begin, kCtrlZ, length)) {
        length = static_cast<size_t>(static_cast<const char*>(stop) - begin);
    }
    const void* cr = std::memchr(begin, '\r', length);
    if (cr == nullptr) return {begin, length};
    if (cr == begin + length - 1) return {begin, length - 1};  // the CR of CR LF
    without_cr_.clear();
    std::remove_copy(begin, begin + length, std::back_inserter(without_cr_), '\r');
    return without_cr_;
}

std::optional<std::string_view> LineSource::Settle(UsedLength used) {
    char* const begin = buffer_.get();
    const size_t kept = static_cast<size_t>(end_ - pos_);
    const char* const stop = static_cast<const char*>(std::memchr(begin, kCtrlZ, kept));
    // Every CR is dropped from the text anyway; dropping them here keeps a line of CRs from
    // growing the buffer. The first byte stays, so that the line is still seen to have begun
    // (and a Ctrl-Z behind a CR is not taken for one at the line's start).
    char* const line_end = begin + (stop != nullptr ? stop - begin : static_cast<ptrdiff_t>(kept));
    char* const text_end = std::remove(begin + 1, line_end, '\r');
    const char* const text_begin = *begin == '\r' ? begin + 1 : begin;
    const std::string_view so_far(text_begin, static_cast<size_t>(text_end - text_begin));
    const size_t length = used != nullptr ? used(so_far) : kWholeLine;
    if (length != kWholeLine) return so_far.substr(0, length);
    if (stop != nullptr) return so_far;  // a Ctrl-Z has ended the text already
    end_ = text_end;
    return std::nullopt;
}

bool LineSource::SkipRestOfLine() {
    for (;;) {
        if (const void* newline = std::memchr(pos_, '\n', static_cast<size_t>(end_ - pos_))) {
            pos_ = static_cast<const char*>(newline) + 1;
            rest_of_line_to_skip_ = false;
            return true;
        }
        pos_ = end_;
        if (!Refill()) return false;
    }
}

bool LineSource::Refill() {
    if (fd_ < 0) return false;
    char* const start = buffer_.get();
    const size_t kept = static_cast<size_t>(end_ - pos_);
    if (kept == capacity_) {
        auto grown = std::make_unique_for_overwrite<char[]>(capacity_ * 2);
        std::memcpy(grown.get(), start, kept);
        buffer_ = std::move(grown);
        capacity_ *= 2;
    } else if (pos_ != start) {
        std::memmove(start, pos_, kept);
    }
    char* const fill = buffer_.get() + kept;
    pos_ = buffer_.get();
    end_ = fill;
    size_t room = capacity_ - kept;
    if (positioned_) room = static_cast<size_t>(std::min<uint64_t>(room, limit_ - offset_));
    if (room == 0) return false;
    const std::ptrdiff_t got = positioned_ ? ReadPieceAt(fd_, fill, room, offset_, read_error_)
                                           : ReadPiece(fd_, fill, room, read_error_);
    if (got <= 0) return false;
    end_ = fill + got;
    offset_ += static_cast<uint64_t>(got);
    return true;
}

}  // namespace katalog

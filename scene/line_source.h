#pragma once
// The lines of an object file. LF or CR LF ends a line; any other CR is dropped from the text.
// A Ctrl-Z (byte 26) at the start of a line ends the file; inside a line it ends the line's text
// and the rest of that physical line is skipped.
//
// The bytes come from memory or are streamed from a file descriptor in chunks, so memory follows
// the longest line that is used, not the file: the buffer grows only for a line longer than a
// chunk, and only while its reader may still use the part that does not fit.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace katalog {

class LineSource {
public:
    static constexpr size_t kDefaultChunk = size_t{1} << 20;

    enum class Status { Line, End, ReadFailed };

    // How much of a line's text its reader uses, judged from the beginning of that text (its CRs
    // dropped): a length up to text.size() once that beginning settles all the reader takes from
    // the line, kWholeLine while it does not.
    using UsedLength = size_t (*)(std::string_view text);
    static constexpr size_t kWholeLine = SIZE_MAX;

    explicit LineSource(std::string_view bytes);
    // Reads `fd` (not owned) from its current position.
    explicit LineSource(int fd, size_t chunk_size = kDefaultChunk);
    // Reads the bytes [begin, end) of the file `fd` (not owned) by position, leaving its offset
    // alone, so that several sources can share one descriptor.
    LineSource(int fd, uint64_t begin, uint64_t end, size_t chunk_size = kDefaultChunk);

    // The next line's text, valid until the next call. After End or ReadFailed, End for good.
    // A line that fills the buffer of a streamed source is shown to `used` (when given) before
    // the buffer grows; once its beginning settles what is used, it is handed out cut to that
    // length at once, and the next call skips the rest of it without holding it.
    Status Next(std::string_view& text, UsedLength used = nullptr);

    // The buffer's size: a chunk, or more while a line longer than a chunk is held.
    size_t Capacity() const { return capacity_; }

    // Lines handed out so far.
    uint64_t LineNumber() const { return lines_; }
    // Why the last read failed.
    std::error_code ReadError() const { return read_error_; }

private:
    // Keeps the unfinished line, makes room (growing only when the line fills the buffer) and
    // reads more. False at the end of the input or on a failure.
    bool Refill();
    // Hands out `line_text`, or [pos_, text_end), as the next line; the one after starts at `next`.
    Status TakeLine(std::string_view line_text, const char* next, std::string_view& text);
    Status TakeLine(const char* text_end, const char* next, std::string_view& text);
    // The text of the physical line [begin, end) after the CR and Ctrl-Z rules.
    std::string_view TextOf(const char* begin, const char* end);
    // For an unfinished line that fills the buffer: drops its CRs in place, and the cut it may be
    // handed out with (the text up to a Ctrl-Z, or the part `used` settles); nothing while the
    // whole line may still be used.
    std::optional<std::string_view> Settle(UsedLength used);
    // Moves past the next LF, reading and dropping everything before it. False at the end of the
    // input or on a failure.
    bool SkipRestOfLine();

    int fd_ = -1;
    bool positioned_ = false;  // reading [offset_, limit_) by position instead of from the offset
    uint64_t offset_ = 0;
    uint64_t limit_ = 0;
    size_t capacity_ = 0;
    std::unique_ptr<char[]> buffer_;
    const char* pos_ = nullptr;
    const char* end_ = nullptr;
    bool finished_ = false;
    bool rest_of_line_to_skip_ = false;  // a line was handed out cut short
    uint64_t lines_ = 0;
    std::error_code read_error_;
    std::string without_cr_;  // the text of a line with a CR inside it, minus its CRs
};

}  // namespace katalog

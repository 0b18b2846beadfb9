#include "scene/line_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <unistd.h>

namespace katalog {

namespace {
constexpr char kCtrlZ = 26;
}

LineSource::LineSource(std::string_view bytes) : pos_(bytes.data()), end_(bytes.data() + bytes.size()) {}

LineSource::LineSource(int fd, size_t chunk_size)
    : fd_(fd),
      capacity_(std::max<size_t>(chunk_size, 1)),
      buffer_(std::make_unique_for_overwrite<char[]>(capacity_)),
      pos_(buffer_.get()),
      end_(buffer_.get()) {}

LineSource::Status LineSource::Next(std::string_view& text) {
    if (finished_) return Status::End;
    const char* newline = nullptr;
    for (;;) {
        if (pos_ != end_) {
            if (*pos_ == kCtrlZ) {
                finished_ = true;
                return Status::End;
            }
            newline = static_cast<const char*>(std::memchr(pos_, '\n', static_cast<size_t>(end_ - pos_)));
            if (newline != nullptr) break;
        }
        if (!Refill()) {
            if (read_error_) {
                finished_ = true;
                return Status::ReadFailed;
            }
            if (pos_ == end_) {
                finished_ = true;
                return Status::End;
            }
            newline = end_;  // the last line needs no line end
            break;
        }
    }
    const char* const begin = pos_;
    pos_ = newline == end_ ? end_ : newline + 1;
    ++lines_;
    text = TextOf(begin, newline);
    return Status::Line;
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
    for (;;) {
        const ssize_t got = ::read(fd_, fill, capacity_ - kept);
        if (got > 0) {
            end_ = fill + got;
            return true;
        }
        if (got == 0) return false;
        if (errno != EINTR) {
            read_error_ = std::error_code(errno, std::system_category());
            return false;
        }
    }
}

}  // namespace katalog

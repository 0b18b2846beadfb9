#include "progress.h"

#include <ostream>
#include <utility>

namespace katalog {

Progress::Progress(std::ostream* terminal, std::string what, size_t total)
    : terminal_(terminal), what_(std::move(what)), total_(total) {}

void Progress::Advance() {
    ++done_;
    if (terminal_ == nullptr) return;
    const size_t percent = total_ == 0 ? 100 : done_ * 100 / total_;
    if (percent == percent_shown_) return;
    percent_shown_ = percent;
    Write(what_ + ": " + std::to_string(done_) + " of " + std::to_string(total_));
}

void Progress::Clear() {
    if (terminal_ == nullptr || width_ == 0) return;
    Write("");
    percent_shown_ = kNothingShown;
}

void Progress::Finish(const std::string& summary) {
    if (terminal_ == nullptr) return;
    Write(summary);
    *terminal_ << '\n' << std::flush;
    width_ = 0;
    percent_shown_ = kNothingShown;
}

// A carriage return goes back to the line's start on every terminal, where escape sequences to
// wipe it are not understood by every Windows console: what is left of a longer line is written
// over with spaces.
void Progress::Write(const std::string& text) {
    std::string line = '\r' + text;
    if (text.size() < width_) line += std::string(width_ - text.size(), ' ') + '\r' + text;
    width_ = text.size();
    *terminal_ << line << std::flush;
}

std::string Counted(size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

}  // namespace katalog

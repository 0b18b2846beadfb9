#pragma once
// What batch work shows while it runs: one line on the terminal, rewritten in place as items
// finish ("checking files: 1200 of 10000"), then one line that sums up what was done. Shown only
// on a terminal somebody watches: without one it writes nothing at all, so that pipes and files
// get exactly what they got before.

#include <cstddef>
#include <iosfwd>
#include <string>

namespace katalog {

class Progress {
public:
    // `terminal`: standard error when it is a terminal, or null to show nothing. `what` names the
    // work and its items ("checking files"), `total` their number.
    Progress(std::ostream* terminal, std::string what, size_t total);

    bool Shown() const { return terminal_ != nullptr; }

    // One more item done. The line is rewritten only when the whole percentage moves, so that a
    // batch of any size writes at most about a hundred of them.
    void Advance();
    // Takes the line off before other output reaches the terminal; the next Advance puts it back.
    void Clear();
    // Puts `summary` where the line was, and ends it.
    void Finish(const std::string& summary);

private:
    void Write(const std::string& text);

    std::ostream* terminal_;
    std::string what_;
    size_t total_;
    size_t done_ = 0;
    size_t percent_shown_ = kNothingShown;
    size_t width_ = 0;  // of the line on the terminal now

    static constexpr size_t kNothingShown = ~size_t{0};
};

// "1 file" or "3 files".
std::string Counted(size_t count, const std::string& one, const std::string& many);

}  // namespace katalog

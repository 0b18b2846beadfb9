#pragma once
// What the reader saw on a line, for a watcher of likely mistakes (the tool's warnings). A watcher
// only looks: nothing it does changes what is read.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "read_fault.h"
#include "scene.h"

namespace katalog {

// An admitted line that was ignored, or that added an element without a fault. Caption and
// section lines, faulty lines and lines of the variant not read are not shown.
struct SeenLine {
    uint64_t line = 0;
    Section section = Section::Both;
    // The line's text from its first byte. An ignored line's is cut after its first few dozen
    // bytes, as the reader holds no more of it.
    std::string_view text;
    // Of an element's line, what follows its last field and the space after it: empty, or at
    // least its first byte (line_use.h).
    std::string_view after_fields;
    // The element the line added; all null for an ignored line.
    const TSegment* segment = nullptr;
    const TCircle* circle = nullptr;
    const TPoly* poly = nullptr;
};

class LineWatcher {
public:
    virtual ~LineWatcher() = default;
    virtual void Seen(const SeenLine& seen) = 0;
};

// Where the lines of one piece of a file checked in pieces really lie. A piece cannot know the
// line it starts at nor the section it starts in: it numbers its lines from 1, and reads those
// before its own first section keyword as if in Both.
class PiecePlace {
public:
    PiecePlace(uint64_t first_line, uint64_t own_section_from, Section section, bool WantColor)
        : first_line_(first_line),
          own_section_from_(own_section_from),
          section_(section),
          want_color_(WantColor) {}

    struct Place {
        uint64_t line;
        Section section;
    };
    // The file's line and section of the piece's line `line`, seen in `section`; nothing for a line
    // of the other variant's section, which a read in one go does not admit.
    std::optional<Place> Of(uint64_t line, Section section) const {
        if (own_section_from_ != 0 && line >= own_section_from_)
            return Place{first_line_ + line - 1, section};
        if (!Includes(section_, want_color_)) return std::nullopt;
        return Place{first_line_ + line - 1, section_};
    }

private:
    uint64_t first_line_;
    uint64_t own_section_from_;  // the piece's first section keyword's line; 0: none
    Section section_;            // the section the piece starts in
    bool want_color_;
};

// Watches one piece of a file checked in pieces side by side. It holds what it makes of its lines
// until it is settled, in file order, once every piece was read; a piece after the first fault is
// never settled.
class PieceWatcher : public LineWatcher {
public:
    // False once it let go of something to keep its memory bounded: the file is then read again
    // in one go.
    virtual bool Complete() const = 0;
    virtual void Settle(const PiecePlace& place) = 0;
};

// What watches a check that may cut the file into pieces.
class PieceWatchers {
public:
    virtual ~PieceWatchers() = default;
    // Watches a read in one go, which sees every line's own number and section as it streams.
    virtual LineWatcher& Whole() = 0;
    // A watcher for the next piece, asked for in file order.
    virtual std::unique_ptr<PieceWatcher> Piece() = 0;
};

}  // namespace katalog

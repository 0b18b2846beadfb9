#pragma once
// What the reader saw on a line, for a watcher of likely mistakes (the tool's warnings). A watcher
// only looks: nothing it does changes what is read.

#include <cstdint>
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

}  // namespace katalog

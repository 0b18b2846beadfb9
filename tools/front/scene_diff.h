#pragma once
// What changed between two reads of one variant of an object: the caption, and each element that
// only the old read has (removed) or only the new one (added). Elements are equal when their kind
// and every field as read are equal, whatever the spelling. The lists are compared kind by kind,
// each in its own order, as the drawing takes them: a line moved among lines of other kinds
// changes nothing, one moved among lines of its own kind changes what is drawn over what.

#include <optional>
#include <string>
#include <vector>

#include "read_fault.h"
#include "scene.h"
#include "sequence_alignment.h"

namespace katalog {

// Each list of `before` (first) lined up with the same list of `after` (second).
struct SceneAlignment {
    std::vector<AlignedItem> segments;
    std::vector<AlignedItem> circles;
    std::vector<AlignedItem> polys;
};

SceneAlignment AlignScenes(const Scene& before, const Scene& after);

struct Difference {
    char sign = '-';   // '-': only in the old read; '+': only in the new
    std::string line;  // the caption or the element as a line of the format, in one spelling
    // For the element a faulty line added (with the fields before the fault): "# faulty line N:
    // DETAIL", to be shown on a line of its own before it; else empty.
    std::string fault_note;
    friend bool operator==(const Difference&, const Difference&) = default;
};

// The caption first, then segments, circles and polygons, each in list order. A read's fault
// marks the element its line added.
std::vector<Difference> Differences(const Scene& before, const Scene& after,
                                    const std::optional<ReadFault>& before_fault = std::nullopt,
                                    const std::optional<ReadFault>& after_fault = std::nullopt);

// "# faulty line N: DETAIL" for the element `fault`'s line added.
std::string FaultNote(const ReadFault& fault);

}  // namespace katalog

#pragma once
// What changed between two reads of one variant of an object: the caption, and each element that
// only the old read has (removed) or only the new one (added). Elements are equal when their kind
// and every field as read are equal, whatever the spelling. The lists are compared kind by kind,
// each in its own order, as the drawing takes them: a line moved among lines of other kinds
// changes nothing, one moved among lines of its own kind changes what is drawn over what.

#include <string>
#include <vector>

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
    friend bool operator==(const Difference&, const Difference&) = default;
};

// The caption first, then segments, circles and polygons, each in list order.
std::vector<Difference> Differences(const Scene& before, const Scene& after);

}  // namespace katalog

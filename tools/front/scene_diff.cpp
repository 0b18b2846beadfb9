/*
 * Turns two reads of one object into a flat list of removed and added lines. AlignScenes lines up
 * the segments, circles and polys separately through the generic Align; Differences then walks
 * each alignment, skips the matched pairs and writes the rest as text. A read's fault note can go
 * only to the last element of a list that its keyword belongs to.
 */
#include "scene_diff.h"

#include <initializer_list>

#include "fault_report.h"
#include "object_text.h"

namespace katalog {

namespace {

template <typename Element>
std::vector<AlignedItem> AlignLists(const std::vector<Element>& before, const std::vector<Element>& after) {
    return Align(before.size(), after.size(), [&](size_t i, size_t j) { return before[i] == after[j]; });
}

// The fault note of the element at `index` of a list of `shape`s, the last of which a faulty line
// may have added; else empty.
std::string NoteAt(const std::optional<ReadFault>& fault, std::initializer_list<Shape> shapes, size_t index,
                   size_t size) {
    // Earlier elements come from lines that were read before the fault: with a size of 3, only
    // index 2 goes on.
    if (!fault || index + 1 != size) return {};
    // The keyword has to fit the list, so a fault on a Shape::Circle line leaves the last segment
    // unmarked.
    for (const Shape shape : shapes) {
        if (fault->keyword == ShapeKeyword(shape)) return FaultNote(*fault);
    }
    return {};
}

template <typename Element>
void AddDifferences(std::vector<Difference>& differences, const std::vector<AlignedItem>& items,
                    const std::vector<Element>& before, const std::vector<Element>& after,
                    const std::optional<ReadFault>& before_fault, const std::optional<ReadFault>& after_fault,
                    std::initializer_list<Shape> shapes) {
    for (const AlignedItem& item : items) {
        if (item.side == Side::Both) continue;
        Difference& difference = differences.emplace_back();
        // Only one index of an unmatched item counts: `first` points into `before` for a removal,
        // `second` into `after` for an addition.
        const bool removed = item.side == Side::First;
        difference.sign = removed ? '-' : '+';
        AppendElementText(difference.line, removed ? before[item.first] : after[item.second]);
        difference.fault_note = removed ? NoteAt(before_fault, shapes, item.first, before.size())
                                        : NoteAt(after_fault, shapes, item.second, after.size());
    }
}

void AddCaption(std::vector<Difference>& differences, char sign, const std::string& caption) {
    // A caption that appears or vanishes gives one entry, not a pair with an empty line.
    if (caption.empty()) return;
    Difference& difference = differences.emplace_back();
    difference.sign = sign;
    AppendCaptionText(difference.line, caption);
}

}  // namespace

SceneAlignment AlignScenes(const Scene& before, const Scene& after) {
    return {AlignLists(before.Segments, after.Segments), AlignLists(before.Circles, after.Circles),
            AlignLists(before.Polys, after.Polys)};
}

std::string FaultNote(const ReadFault& fault) {
    return "# faulty line " + std::to_string(fault.line) + ": " + FaultDescription(fault);
}

std::vector<Difference> Differences(const Scene& before, const Scene& after,
                                    const std::optional<ReadFault>& before_fault,
                                    const std::optional<ReadFault>& after_fault) {
    std::vector<Difference> differences;
    if (before.ObjCaption != after.ObjCaption) {
        AddCaption(differences, '-', before.ObjCaption);
        AddCaption(differences, '+', after.ObjCaption);
    }
    const SceneAlignment aligned = AlignScenes(before, after);
    AddDifferences(differences, aligned.segments, before.Segments, after.Segments, before_fault, after_fault,
                   {Shape::Line});
    AddDifferences(differences, aligned.circles, before.Circles, after.Circles, before_fault, after_fault,
                   {Shape::Circle});
    // Polys holds both shapes, so a fault under either keyword may mark its last element.
    AddDifferences(differences, aligned.polys, before.Polys, after.Polys, before_fault, after_fault,
                   {Shape::Polygon, Shape::Polyline});
    return differences;
}

}  // namespace katalog

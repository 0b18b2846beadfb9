#include "scene_diff.h"

#include "object_text.h"

namespace katalog {

namespace {

template <typename Element>
std::vector<AlignedItem> AlignLists(const std::vector<Element>& before, const std::vector<Element>& after) {
    return Align(before.size(), after.size(), [&](size_t i, size_t j) { return before[i] == after[j]; });
}

template <typename Element>
void AddDifferences(std::vector<Difference>& differences, const std::vector<AlignedItem>& items,
                    const std::vector<Element>& before, const std::vector<Element>& after) {
    for (const AlignedItem& item : items) {
        if (item.side == Side::Both) continue;
        Difference& difference = differences.emplace_back();
        difference.sign = item.side == Side::First ? '-' : '+';
        AppendElementText(difference.line,
                          item.side == Side::First ? before[item.first] : after[item.second]);
    }
}

void AddCaption(std::vector<Difference>& differences, char sign, const std::string& caption) {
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

std::vector<Difference> Differences(const Scene& before, const Scene& after) {
    std::vector<Difference> differences;
    if (before.ObjCaption != after.ObjCaption) {
        AddCaption(differences, '-', before.ObjCaption);
        AddCaption(differences, '+', after.ObjCaption);
    }
    const SceneAlignment aligned = AlignScenes(before, after);
    AddDifferences(differences, aligned.segments, before.Segments, after.Segments);
    AddDifferences(differences, aligned.circles, before.Circles, after.Circles);
    AddDifferences(differences, aligned.polys, before.Polys, after.Polys);
    return differences;
}

}  // namespace katalog

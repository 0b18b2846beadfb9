#include "diff_picture.h"

#include <filesystem>
#include <sstream>

#include "box_fit.h"
#include "fault_report.h"
#include "path_text.h"
#include "reader.h"
#include "render.h"
#include "scene_diff.h"
#include "sheet.h"

namespace katalog {

namespace {

// An outline and a paler fill for each of the three, as 0x00BBGGRR.
struct Ink {
    int32_t pen;
    int32_t fill;
};
constexpr Ink kCommonInk{0xC0C0C0, 0xEBEBEB};
constexpr Ink kRemovedInk{0x0000FF, 0xC8C8FF};
constexpr Ink kAddedInk{0x00A000, 0xC8F0C8};

const Ink& InkOf(Side side) {
    switch (side) {
        case Side::First:
            return kRemovedInk;
        case Side::Second:
            return kAddedInk;
        case Side::Both:
            break;
    }
    return kCommonInk;
}

// A negative colour draws nothing (no outline; -1 no fill), and keeps doing so.
int32_t Recolored(int32_t color, int32_t ink) { return color < 0 ? color : ink; }

void Recolor(TSegment& s, const Ink& ink) { s.Color = Recolored(s.Color, ink.pen); }
void Recolor(TCircle& c, const Ink& ink) {
    c.PenColor = Recolored(c.PenColor, ink.pen);
    c.FillColor = Recolored(c.FillColor, ink.fill);
}
void Recolor(TPoly& p, const Ink& ink) {
    p.PenColor = Recolored(p.PenColor, ink.pen);
    p.FillColor = Recolored(p.FillColor, ink.fill);
}

template <typename Element>
void Merge(std::vector<Element>& merged, const std::vector<AlignedItem>& items,
           const std::vector<Element>& before, const std::vector<Element>& after) {
    for (const AlignedItem& item : items) {
        Element element = item.side == Side::Second ? after[item.second] : before[item.first];
        Recolor(element, InkOf(item.side));
        merged.push_back(std::move(element));
    }
}

}  // namespace

Scene ChangeScene(const Scene& before, const Scene& after) {
    const SceneAlignment aligned = AlignScenes(before, after);
    Scene merged;
    Merge(merged.Segments, aligned.segments, before.Segments, after.Segments);
    Merge(merged.Circles, aligned.circles, before.Circles, after.Circles);
    Merge(merged.Polys, aligned.polys, before.Polys, after.Polys);
    return merged;
}

int DrawnDiffPicture::DrawFiles(const VariantReads& before, const VariantReads& after) {
    const bool WantColor = options_.settings.color;
    return WriteSceneImage(options_.out, options_.format,
                           ChangeScene(before.Of(WantColor).scene, after.Of(WantColor).scene),
                           options_.settings, err_);
}

namespace {

// The cell's caption line: what happened to the object, with the comparison's counts (both
// variants and captions included).
std::string ChangeLabel(const ChangedObject& changed) {
    const std::string variant = changed.only_in_colour ? " in colour: " : ": ";
    switch (changed.change) {
        case ChangedObject::Change::Added:
            return "added" + variant + "+" + std::to_string(changed.added);
        case ChangedObject::Change::Removed:
            return "removed" + variant + "-" + std::to_string(changed.removed);
        case ChangedObject::Change::Changed:
            break;
    }
    return "changed" + variant + "-" + std::to_string(changed.removed) + " +" + std::to_string(changed.added);
}

// The first cell: a stroke of each ink, top to bottom, and what they mean, in words short enough
// for the cell's label lines.
SheetEntry LegendEntry(int side) {
    SheetEntry entry;
    entry.file_name = "key, top to bottom:";
    entry.scene.ObjCaption = "same, removed, added";
    float y = 2;
    for (const Ink& ink : {kCommonInk, kRemovedInk, kAddedInk}) {
        entry.scene.Segments.push_back(TSegment{-4, y, 4, y, 3, ink.pen, 0});
        y -= 2;
    }
    entry.view = MoveIntoBox(entry.scene, side);
    return entry;
}

}  // namespace

int DrawnDiffPicture::DrawFolders(const std::vector<ChangedObject>& changed) {
    SheetOptions sheet;
    sheet.format = options_.format;
    sheet.out = options_.out;
    const auto cell = [&](size_t i, int side) {
        SheetItem item;
        if (i == 0) {
            item.entry = LegendEntry(side);
            return item;
        }
        const ChangedObject& object = changed[i - 1];
        const bool WantColor = options_.settings.color || object.only_in_colour;
        SheetEntry& entry = item.entry;
        entry.file_name = object.name;
        Scene before;
        Scene after;
        try {
            // Read a second time: holding every changed pair from the comparison would cost memory.
            // A file only one folder holds is compared with nothing: all of it added, or removed.
            if (object.change != ChangedObject::Change::Added) {
                entry.fault = LoadObjectFile(before, PathOfText(JoinedPath(options_.before, entry.file_name)),
                                             WantColor);
            }
            if (object.change != ChangedObject::Change::Removed) {
                if (auto fault = LoadObjectFile(
                        after, PathOfText(JoinedPath(options_.after, entry.file_name)), WantColor)) {
                    entry.fault = std::move(fault);
                }
            }
        } catch (const OpenError& error) {
            // Read a moment ago by the comparison; gone since.
            std::ostringstream report;
            item.status = ReportFailure(report, error.what());
            item.report = std::move(report).str();
            entry.unreadable = true;
        }
        entry.scene = ChangeScene(before, after);
        entry.scene.ObjCaption = ChangeLabel(object);
        entry.view = MoveIntoBox(entry.scene, side);
        return item;
    };
    Progress progress(terminal_, "drawing the changes", changed.size() + 1);
    return WriteSheet(sheet, changed.size() + 1, cell, err_, workers_, progress);
}

}  // namespace katalog

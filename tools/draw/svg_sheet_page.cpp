// A sheet page as an SVG document. Each object is a document of its own, the size of its box,
// nested in the page at the box's place and titled with its caption: Redraw paints the whole
// 600 x 600 surface white before the object, and a nested <svg> shows only what lies inside its own
// bounds. Frames and labels are drawn on the page itself, as on a PNG page.

#include "display_qstring.h"
#include "fitted_object.h"
#include "sheet_page.h"
#include "svg_output.h"

namespace katalog {

namespace {

class SvgSheetPage : public SheetPage {
public:
    SvgSheetPage(const SheetLayout& layout, int cells)
        : layout_(layout), size_(layout.PageSize(cells)), page_(size_) {
        // White like a PNG page, not the transparency a document starts with.
        page_.Painter().fillRect(QRect(QPoint(0, 0), size_), Qt::white);
    }

    void AddCell(int slot, const SheetEntry& entry) override {
        const QRect box = layout_.DrawBox(slot);
        const QString title = DisplayQString(entry.scene.ObjCaption);
        objects_ +=
            NestedSvg(box.topLeft(), box.size(), title, SvgElements(box.size(), [&](QPainter& painter) {
                          DrawFittedObject(painter, entry.scene, entry.view, QPoint(0, 0), box.width());
                      }));
        DrawCellLabels(page_.Painter(), layout_, slot, entry);
    }

    QByteArray Finish() override { return SvgDocument(size_, QString(), page_.Finish() + objects_); }

private:
    SheetLayout layout_;
    QSize size_;
    SvgRecorder page_;
    QByteArray objects_;
};

}  // namespace

std::unique_ptr<SheetPage> MakeSvgSheetPage(const SheetLayout& layout, int cells) {
    return std::make_unique<SvgSheetPage>(layout, cells);
}

}  // namespace katalog

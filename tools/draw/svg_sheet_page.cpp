// A sheet page as an SVG document. QSvgGenerator records no clipping, and Redraw paints the whole
// 600 x 600 surface white before the object, so each object becomes a document of its own, the
// size of its box, nested in the page at the box's place: a nested <svg> shows only what lies
// inside its own bounds. Frames and labels are drawn on the page itself, as on a PNG page.

#include <QByteArray>

#include "display_qstring.h"
#include "sheet_page.h"
#include "svg_output.h"

namespace katalog {

namespace {

// `document` as an element of the page with its top left corner at `at`: without the XML
// declaration, which only a document's first line may carry.
QByteArray NestedAt(QByteArray document, QPoint at) {
    if (document.startsWith("<?xml")) document.remove(0, document.indexOf('\n') + 1);
    const QByteArray place = QByteArrayLiteral("<svg x=\"") + QByteArray::number(at.x()) +
                             QByteArrayLiteral("\" y=\"") + QByteArray::number(at.y()) + '"';
    return document.replace(document.indexOf("<svg"), 4, place);
}

class SvgSheetPage : public SheetPage {
public:
    SvgSheetPage(const SheetLayout& layout, int cells)
        : layout_(layout), page_(layout.PageSize(cells), QString()) {}

    void AddCell(int slot, const SheetEntry& entry) override {
        const QRect box = layout_.DrawBox(slot);
        const QString title = DisplayQString(entry.scene.ObjCaption);
        objects_ += NestedAt(SvgDocument(box.size(), title,
                                         [&](QPainter& painter) {
                                             DrawFittedObject(painter, entry, QPoint(0, 0), box.width());
                                         }),
                             box.topLeft());
        DrawCellLabels(page_.Painter(), layout_, slot, entry);
    }

    QByteArray Finish() override {
        QByteArray document = page_.Finish();
        // Nested documents are SVG 1.1, not the Tiny profile the generator declares.
        document.replace(QByteArrayLiteral(" version=\"1.2\" baseProfile=\"tiny\""),
                         QByteArrayLiteral(" version=\"1.1\""));
        document.insert(document.lastIndexOf("</svg>"), objects_);
        return document;
    }

private:
    SheetLayout layout_;
    SvgRecorder page_;
    QByteArray objects_;
};

}  // namespace

std::unique_ptr<SheetPage> MakeSvgSheetPage(const SheetLayout& layout, int cells) {
    return std::make_unique<SvgSheetPage>(layout, cells);
}

}  // namespace katalog

// A sheet page as one RGB image, every cell's drawing (DrawnObject) put onto it as it is.

#include <QImage>
#include <QPainter>

#include "tools/draw/png_output.h"
#include "tools/draw/sheet_page.h"

namespace katalog {

namespace {

class PngSheetPage : public SheetPage {
public:
    PngSheetPage(const SheetLayout& layout, int cells)
        : layout_(layout), image_(layout.PageSize(cells), QImage::Format_RGB32) {
        image_.fill(Qt::white);
        painter_.begin(&image_);
    }

    void AddCell(int slot, const SheetEntry& entry) override {
        painter_.drawImage(layout_.DrawBox(slot).topLeft(), entry.drawing);
        DrawCellLabels(painter_, layout_, slot, entry);
    }

    QByteArray Finish() override {
        painter_.end();
        return EncodePng(image_);
    }

private:
    SheetLayout layout_;
    QImage image_;
    QPainter painter_;
};

}  // namespace

std::unique_ptr<SheetPage> MakePngSheetPage(const SheetLayout& layout, int cells) {
    return std::make_unique<PngSheetPage>(layout, cells);
}

}  // namespace katalog

// The viewer's thumbnail of a file is the sheet's cell drawing of it: the same box, the same
// pixels, and the same red mark when the file is faulty.

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>

#include "box_fit.h"
#include "fitted_object.h"
#include "reader.h"
#include "sheet_cell.h"
#include "sheet_layout.h"

namespace katalog {
namespace {

constexpr QRgb kRed = 0xffff0000;

TEST(Thumbnail, IsTheSheetCellsDrawingBoxAndMark) {
    int argc = 1;
    char name[] = "thumbnail_test";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);  // the sheet's labels' fonts

    struct Case {
        const char* what;
        const char* text;
        int cell;
        bool faulty;
    };
    const Case cases[] = {
        {"a sign in colour, a large cell", "circle 0 5 3 0.5 red gray 0\nline 0 0 9 1 1 blue 1\n", 200,
         false},
        {"one-pixel lines, the smallest cell", "line 0 0 9 9 1 black 0\nline 0 9 9 0 1 black 0\n", 64, false},
        {"a faulty file: what was read before its fault", "line 0 0 9 1 1 black 0\nline 0 0 x\n", 120, true},
    };
    for (const Case& c : cases) {
        const SheetLayout layout(1, c.cell, 1);
        const QRect box = layout.DrawBox(0);
        const int side = box.width() + 2 * kFaultMarkWidth;  // a thumbnail with the same box
        ASSERT_EQ(ThumbnailBox(side).size(), box.size());

        SheetEntry entry;
        entry.fault = ReadObjectText(entry.scene, c.text, true);
        ASSERT_EQ(entry.fault.has_value(), c.faulty) << c.what;
        Scene scene = entry.scene;
        entry.view = MoveIntoBox(entry.scene, box.width());
        const View view = MoveIntoBox(scene, ThumbnailBox(side).width());

        const QImage cell = DrawnCell(entry, c.cell).convertToFormat(QImage::Format_RGB32);
        const QImage thumbnail = DrawnThumbnail(scene, view, c.faulty, side);
        ASSERT_EQ(thumbnail.size(), QSize(side, side)) << c.what;
        EXPECT_TRUE(thumbnail.copy(ThumbnailBox(side)) == cell.copy(box)) << c.what;
        // The mark runs round the edge, as the sheet's round its frame.
        const QRect frame = layout.FrameRect(0);
        for (int inset = 0; inset < kFaultMarkWidth; ++inset) {
            EXPECT_EQ(thumbnail.pixel(inset, side / 2) == kRed, c.faulty) << c.what;
            EXPECT_EQ(thumbnail.pixel(side - 1 - inset, inset) == kRed, c.faulty) << c.what;
            EXPECT_EQ(cell.pixel(frame.left() + inset, frame.center().y()) == kRed, c.faulty) << c.what;
        }
    }
}

}  // namespace
}  // namespace katalog

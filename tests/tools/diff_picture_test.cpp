// `katalog-tool diff -o`: both versions drawn at the viewer's mapping, common elements grey,
// removed red, added green; for folders, a sheet of a key and every object changed, added or removed.

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "sheet_layout.h"
#include "sheet_limits.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace katalog {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::RunTool;
using testing::TempFolder;

const QRgb kGrey = qRgb(0xC0, 0xC0, 0xC0);
const QRgb kRed = qRgb(0xFF, 0, 0);
const QRgb kGreen = qRgb(0, 0xA0, 0);
const QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);

// At the start zoom (19.6 pixels a unit) world y 5 is row 300, y 8 row 241 and y 2 row 359.
constexpr const char* kBefore =
    "line -5 5 5 5 1 black 0\n"
    "monochrome\nline -5 8 5 8 1 blue 0\n"
    "colored\nline -5 8 5 8 1 black 0\n";
constexpr const char* kAfter =
    "line -5 5 5 5 1 black 0\n"
    "line -5 2 5 2 1 orange 0\n";

TEST(DiffPicture, DrawsCommonGreyRemovedRedAndAddedGreen) {
    const TempFolder folder;
    folder.Write("old.obj", kBefore);
    folder.Write("new.obj", kAfter);
    for (const char* variant : {"--mono", "--color"}) {
        const auto run = RunTool(folder.Path(), {"diff", variant, "-o", "d.png", "old.obj", "new.obj"});
        EXPECT_EQ(run.status, 1) << run.err;
        const QImage image(QString::fromStdString((folder.Path() / "d.png").string()));
        ASSERT_EQ(image.size(), QSize(600, 600)) << variant;
        EXPECT_EQ(image.pixel(300, 300), kGrey) << variant;
        EXPECT_EQ(image.pixel(300, 241), kRed) << variant;
        EXPECT_EQ(image.pixel(300, 359), kGreen) << variant;
        EXPECT_EQ(image.pixel(300, 150), kWhite) << variant;
    }
}

TEST(DiffPicture, TakesTheViewOptionsOfRenderAndWritesSvg) {
    const TempFolder folder;
    folder.Write("old.obj", kBefore);
    folder.Write("new.obj", kAfter);
    // Zoom 9 is 10 pixels a unit: y 2 is row 330; the shift moves x 0 to column 350; guides stay.
    ASSERT_EQ(RunTool(folder.Path(), {"diff", "--zoom", "9", "--shift", "5", "--tracks", "2", "-o", "d.png",
                                      "old.obj", "new.obj"})
                  .status,
              1);
    const QImage image(QString::fromStdString((folder.Path() / "d.png").string()));
    EXPECT_EQ(image.pixel(350, 330), kGreen);
    EXPECT_EQ(image.pixel(399, 330), kGreen);
    EXPECT_EQ(image.pixel(401, 330), kWhite);
    EXPECT_EQ(image.pixel(300, 100), qRgb(128, 128, 128));  // the guide of one track

    ASSERT_EQ(RunTool(folder.Path(), {"diff", "-o", "d.svg", "old.obj", "new.obj"}).status, 1);
    const std::string svg = ReadBytes(folder.Path() / "d.svg");
    for (const char* ink : {"#c0c0c0", "#ff0000", "#00a000"})
        EXPECT_NE(svg.find(ink), std::string::npos) << ink;
}

// How many pixels of `box` on `page` are `color`.
int Count(const QImage& page, QRect box, QRgb color) {
    int found = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) found += page.pixel(x, y) == color;
    }
    return found;
}

TEST(DiffPicture, SheetHoldsAKeyAndEveryChangedAddedAndRemovedObject) {
    const TempFolder folder;
    fs::create_directory(folder.Path() / "old");
    fs::create_directory(folder.Path() / "new");
    for (const char* side : {"old", "new"}) folder.Write(std::string(side) + "/same.obj", kBefore);
    folder.Write("old/a.obj", kBefore);
    folder.Write("new/a.obj", kAfter);
    folder.Write("old/b.obj", "circle 0 5 2 1 red white 0\n");
    folder.Write("new/b.obj", "circle 0 5 2 1 red white 0\ncaption B\n");
    folder.Write("old/gone.obj", kBefore);
    folder.Write("new/new.obj", kAfter);

    const auto run = RunTool(folder.Path(), {"diff", "-o", "sheet.png", "old", "new"});
    EXPECT_EQ(run.status, 1) << run.err;
    const QImage page(QString::fromStdString((folder.Path() / "sheet.png").string()));
    // Five cells in a row: the key, a.obj, b.obj, gone.obj and new.obj.
    const SheetLayout layout(5, kDefaultCellSize, kDefaultRowsPerPage);
    EXPECT_EQ(page.size(), layout.PageSize(5));
    EXPECT_FALSE(fs::exists(folder.Path() / "sheet-2.png"));
    for (const QRgb ink : {kGrey, kRed, kGreen}) EXPECT_GT(Count(page, layout.DrawBox(0), ink), 0);
    EXPECT_GT(Count(page, layout.DrawBox(1), kRed), 0);
    EXPECT_GT(Count(page, layout.DrawBox(1), kGreen), 0);
    // b.obj changed only its caption: the same circle, all grey.
    EXPECT_GT(Count(page, layout.DrawBox(2), kGrey), 0);
    EXPECT_EQ(Count(page, layout.DrawBox(2), kRed) + Count(page, layout.DrawBox(2), kGreen), 0);
    // gone.obj is all red, new.obj all green.
    EXPECT_GT(Count(page, layout.DrawBox(3), kRed), 0);
    EXPECT_EQ(Count(page, layout.DrawBox(3), kGreen) + Count(page, layout.DrawBox(3), kGrey), 0);
    EXPECT_GT(Count(page, layout.DrawBox(4), kGreen), 0);
    EXPECT_EQ(Count(page, layout.DrawBox(4), kRed) + Count(page, layout.DrawBox(4), kGrey), 0);

    fs::remove(folder.Path() / "sheet.png");
    const auto same = RunTool(folder.Path(), {"diff", "-o", "sheet.png", "old", "old"});
    EXPECT_EQ(same.status, 0);
    EXPECT_FALSE(fs::exists(folder.Path() / "sheet.png"));
    EXPECT_NE(same.err.find("no picture written to sheet.png: the folders hold the same objects"),
              std::string::npos)
        << same.err;
}

// A change that only the colour variant has is drawn in that variant, where it shows, and its
// label says so; with a variant named, the folders are compared, and said the same, in it alone.
TEST(DiffPicture, SheetDrawsAChangeOnlyInColourInColour) {
    const TempFolder folder;
    fs::create_directory(folder.Path() / "old");
    fs::create_directory(folder.Path() / "new");
    folder.Write("old/a.obj", "line -5 5 5 5 1 black 0\ncolored\nline -5 8 5 8 1 blue 0\n");
    folder.Write("new/a.obj", "line -5 5 5 5 1 black 0\ncolored\nline -5 2 5 2 1 blue 0\n");
    const auto run = RunTool(folder.Path(), {"diff", "-o", "sheet.png", "old", "new"});
    EXPECT_EQ(run.status, 1) << run.err;
    const QImage page(QString::fromStdString((folder.Path() / "sheet.png").string()));
    const SheetLayout layout(2, kDefaultCellSize, kDefaultRowsPerPage);
    ASSERT_EQ(page.size(), layout.PageSize(2));
    EXPECT_GT(Count(page, layout.DrawBox(1), kRed), 0);
    EXPECT_GT(Count(page, layout.DrawBox(1), kGreen), 0);

    const auto mono = RunTool(folder.Path(), {"diff", "--mono", "-o", "mono.png", "old", "new"});
    EXPECT_EQ(mono.status, 0);
    EXPECT_FALSE(fs::exists(folder.Path() / "mono.png"));
    EXPECT_NE(mono.err.find("the folders hold the same objects in their monochrome variant"),
              std::string::npos)
        << mono.err;
}

// The only change an added object: the picture is written, the object in green.
TEST(DiffPicture, SheetShowsAnObjectOnlyAdded) {
    const TempFolder folder;
    fs::create_directory(folder.Path() / "old");
    fs::create_directory(folder.Path() / "new");
    for (const char* side : {"old", "new"}) folder.Write(std::string(side) + "/same.obj", kBefore);
    folder.Write("new/added.obj", "line -5 5 5 5 1 black 0\n");
    const auto run = RunTool(folder.Path(), {"diff", "-o", "sheet.png", "old", "new"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "added added.obj\n");
    EXPECT_EQ(run.err, "");
    const QImage page(QString::fromStdString((folder.Path() / "sheet.png").string()));
    const SheetLayout layout(2, kDefaultCellSize, kDefaultRowsPerPage);
    ASSERT_EQ(page.size(), layout.PageSize(2));
    EXPECT_GT(Count(page, layout.DrawBox(1), kGreen), 0);
    EXPECT_EQ(Count(page, layout.DrawBox(1), kRed) + Count(page, layout.DrawBox(1), kGrey), 0);
}

}  // namespace
}  // namespace katalog

// `katalog-tool sheet` run as a process, its pages read back: every object in its own cell in the
// viewer's list order, fitted from its own extent, labelled, faulty files framed in red, large
// catalogues split into pages, SVG pages as documents.

#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>

#include <filesystem>
#include <string>
#include <vector>

#include "temp_folder.h"
#include "tool_run.h"

namespace katalog {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::RunTool;
using testing::TempFolder;

// A file colour (0x00BBGGRR) as the page's pixel.
QRgb Pixel(int color) { return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

// A square of side `side` centred on (x, y), filled and outlined in `colour`.
std::string Square(double x, double y, double side, int color) {
    // Half the side, since corners lie h from the centre on both axes. std::to_string writes six
    // digits after the point: a side of 0.01 gives corners at -0.005000 and 0.005000, but one far
    // below 0.000001 would collapse to a point.
    const double h = side / 2;
    const std::string c = std::to_string(color);
    auto real = [](double v) { return std::to_string(v); };
    return "polygon 4 " + real(x - h) + " " + real(y - h) + " " + real(x + h) + " " + real(y - h) + " " +
           real(x + h) + " " + real(y + h) + " " + real(x - h) + " " + real(y + h) + " 0 " + c + " " + c +
           " 0\n";
}

// A page of `columns` x `rows` equal cells, found from its size alone.
struct Page {
    // Held as RGB32 by ReadPage, so a pixel compares equal to a qRgb value as a whole, alpha
    // included.
    QImage image;
    int columns;
    int rows;

    // Integer division: a remainder would be dropped, so the cells fit the page exactly when its
    // size is a multiple of `columns` and `rows`.
    int CellWidth() const { return image.width() / columns; }
    int CellHeight() const { return image.height() / rows; }
    QRect Cell(int slot) const {
        // Slots fill a row from the left, then go down. With 2 columns of 120 pixels, slot 5 is
        // column 1 of row 2, so its left edge is at 120 and its top at two cell heights.
        return QRect(slot % columns * CellWidth(), slot / columns * CellHeight(), CellWidth(), CellHeight());
    }
    // The object's part: the square at the top of the cell.
    QRect Picture(int slot) const { return QRect(Cell(slot).topLeft(), QSize(CellWidth(), CellWidth())); }
    // The labels' part, under the picture and clear of the frame.
    QRect Labels(int slot) const {
        // The labels begin one cell width down, where the square picture ends. The margin of 8
        // pixels at the left, right and bottom matches the band CountInFrame looks at, so a red
        // frame is not counted as label text.
        const QRect cell = Cell(slot);
        return QRect(cell.left() + 8, cell.top() + CellWidth(), CellWidth() - 16,
                     CellHeight() - CellWidth() - 8);
    }
    // Within 8 pixels of the cell's edge: where the frame is, and nothing else.
    template <typename Test>
    int CountInFrame(int slot, Test test) const {
        // Counts the whole cell, then takes away the cell shrunk by 8 on each side. What is left
        // is the ring along the edge, with no pixel counted twice at the corners.
        const QRect cell = Cell(slot);
        return Count(cell, test) - Count(cell.adjusted(8, 8, -8, -8), test);
    }
    template <typename Test>
    int Count(const QRect& area, Test test) const {
        // QRect's right() and bottom() are the last column and row inside the rectangle, hence <=.
        // An empty rectangle ends before it starts and counts 0. The area has to lie within the
        // image.
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) count += test(image.pixel(x, y)) ? 1 : 0;
        return count;
    }
    // The smallest rectangle holding every pixel of `colour` on the page.
    QRect Where(QRgb color) const {
        // Starts as a null rectangle, which the union with the first match replaces. It stays null
        // if the colour is nowhere on the page, and QRect::contains is false for a null rectangle,
        // so the "drawn in its cell" checks also fail for an object that was not drawn.
        QRect found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == color) found |= QRect(x, y, 1, 1);
        return found;
    }
};

// The conversion makes palette and RGB files compare alike. A file that cannot be read is reported
// but does not stop the test: the page is then a null image of size 0, and the checks that follow
// fail too.
Page ReadPage(const fs::path& file, int columns, int rows) {
    QImage image(QString::fromStdString(file.string()));
    EXPECT_FALSE(image.isNull()) << file;
    return Page{image.convertToFormat(QImage::Format_RGB32), columns, rows};
}

bool NotWhite(QRgb p) { return p != qRgb(255, 255, 255); }
// Exact red, for the frame. Label text has blended edge pixels and needs the wider range of
// Reddish.
bool MarkRed(QRgb p) { return p == qRgb(255, 0, 0); }
// The red label text, smoothed against white.
bool Reddish(QRgb p) { return qRed(p) >= 200 && qGreen(p) <= 150 && qBlue(p) <= 150; }

// File colours, with blue in the high byte: 0xC00000 becomes qRgb(0, 0, 192) through Pixel. None
// is grey or white, so an object can be found by its exact colour among the grey tones of the
// labels.
constexpr int kGreen = 0x00C000, kBlue = 0xC00000, kOlive = 0x00A0A0, kTeal = 0xA0A000, kPurple = 0x800080;

// Each object has a colour of its own, so its place on the page tells which slot it was given. The
// files are written out of order, b before A, so that the order of the cells cannot come from the
// order of writing.
TEST(Sheet, PutsEveryObjectInItsOwnCellFittedFromItsExtentInListOrder) {
    const TempFolder folder;
    fs::create_directory(folder.Path() / "cat");
    folder.Write("cat/b.obj", "caption Wielki\n" + Square(0, 0, 1000, kBlue));
    // 100,000 times smaller than b.obj, yet it must fill its cell as well: a scale shared by the
    // page would leave it invisible.
    folder.Write("cat/A.OBJ", "caption Maleńki\n" + Square(0, 0, 0.01f, kGreen));
    folder.Write("cat/c.Obj", Square(5000, -3000, 2, kOlive));  // far from the viewer's centre
    // 1 wide and 20 high: the longer side has to fill the cell, which is why the size check below
    // takes the larger of width and height.
    folder.Write("cat/d.obj", "polygon 4 0 0 1 0 1 20 0 20 0 " + std::to_string(kTeal) + " " +
                                  std::to_string(kTeal) + " 0\n");
    folder.Write("cat/e.obj",
                 "circle 0 5 3 0 " + std::to_string(kPurple) + " " + std::to_string(kPurple) + " 0\n");
    // This file and the hidden one must get no cell. If either did, the later objects would move
    // on or the sixth cell would not be blank.
    folder.Write("cat/notes.txt", Square(0, 0, 1, 0));
    folder.Write("cat/.hidden.obj", Square(0, 0, 1, 0));

    const auto run =
        RunTool(folder.Path(), {"sheet", "--columns", "2", "--cell", "120", "-o", "sheet.png", "cat"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Five objects in 2 columns need 3 rows, with the last cell left over.
    const Page page = ReadPage(folder.Path() / "sheet.png", 2, 3);
    // Two cells of 120. The height is left open, as the labels add to it; it only has to divide
    // into three equal rows higher than the cells are wide.
    EXPECT_EQ(page.image.width(), 240);
    EXPECT_EQ(page.image.height() % 3, 0);
    EXPECT_GT(page.CellHeight(), page.CellWidth());

    const int colors[] = {kGreen, kBlue, kOlive, kTeal, kPurple};  // A, b, c, d, e
    for (int slot = 0; slot < 5; ++slot) {
        // Searches the whole page and not just the cell, so a single pixel of this colour in a
        // neighbour's cell makes the check below fail.
        const QRect drawn = page.Where(Pixel(colors[slot]));
        EXPECT_TRUE(page.Picture(slot).contains(drawn)) << slot << ": " << drawn.x() << "," << drawn.y();
        // At least 90 of the 120 pixels.
        EXPECT_GE(std::max(drawn.width(), drawn.height()), 0.75 * page.CellWidth()) << slot;
        // Objects without a caption are held to this too.
        EXPECT_GT(page.Count(page.Labels(slot), NotWhite), 30) << slot;
    }
    EXPECT_EQ(page.Count(page.Cell(5), NotWhite), 0);
}

// The two long lines, on layers 11 and -1, span 10,000 units. Were they counted in the extent, the
// stroke of 12 units would shrink to about a quarter of a pixel in a cell of 200.
TEST(Sheet, FitsPenWidthsAndLeavesOutLayersThatAreNotDrawn) {
    const TempFolder folder;
    const std::string color = std::to_string(kBlue);
    // A pen of width 10 is 2 world units wide: its round caps reach 1 unit past each end.
    folder.Write("pen.obj", "line 0 0 10 0 10 " + color +
                                " 0\n"
                                "line -5000 -5000 5000 5000 1 " +
                                color +
                                " 11\n"
                                "line -5000 5000 5000 -5000 1 " +
                                color + " -1\n");
    const auto run = RunTool(folder.Path(), {"sheet", "--cell", "200", "-o", "sheet.png", "."});
    ASSERT_EQ(run.status, 0) << run.err;
    const Page page = ReadPage(folder.Path() / "sheet.png", 1, 1);

    const QRect stroke = page.Where(Pixel(kBlue));
    EXPECT_GE(stroke.width(), 150);
    // With its caps the stroke runs from -1 to 11, so it is 12 units long and 2 thick: a ratio of
    // 6. The 3 pixels allow for rounding at the edges.
    EXPECT_NEAR(stroke.height(), stroke.width() / 6.0, 3);
    // Counts what is inked in one pixel column of the stroke's own rectangle.
    const auto column = [&](int x) {
        return page.Count(QRect(x, stroke.top(), 1, stroke.height()), NotWhite);
    };
    // Whole caps are round at the ends; caps cut off at the box would end in full-height columns.
    EXPECT_LT(column(stroke.left()), stroke.height() / 2);
    EXPECT_LT(column(stroke.right()), stroke.height() / 2);
    // The middle is inked from top to bottom, which shows that the low counts at the ends come
    // from the caps and not from a thin stroke.
    EXPECT_EQ(column(stroke.center().x()), stroke.height());
}

TEST(Sheet, KeepsObjectsOfExtremeSizesAndPlacesInTheirOwnCells) {
    struct Extreme {
        const char* name;
        std::string text;
    };
    const std::string c = std::to_string(kPurple);
    // Coordinates near the limit of a single, about 3.4e38, and near zero. The line in b.obj spans
    // 6.8e38 along each axis, more than a single can hold, so an extent worked out in singles
    // would overflow to infinity.
    const Extreme extremes[] = {
        {"a.obj", "circle 3e38 -3e38 3.4e38 1e38 " + c + " " + c + " 0\n"},
        {"b.obj", "line -3.4e38 -3.4e38 3.4e38 3.4e38 3e38 " + c + " 0\n"},
        {"c.obj", "line 1000000 1000000 1000000.06 1000000 0 " + c + " 0\n"},  // one step of a single
        {"d.obj", "line 0 0 1e-30 1e-30 0 " + c + " 0\n"},
        {"e.obj", "polygon 3 -3e38 0 3e38 0 0 3e38 1e30 " + c + " " + c + " 0\n"},
        {"f.obj", "circle 0 0 -3 1 " + c + " " + c + " 0\n"},
    };
    const TempFolder folder;
    fs::create_directory(folder.Path() / "cat");
    for (const Extreme& extreme : extremes) folder.Write(std::string("cat/") + extreme.name, extreme.text);

    // The SVG run is checked by its status alone; the pixels below come from the PNG.
    for (const std::string out : {"sheet.png", "sheet.svg"}) {
        const auto run = RunTool(folder.Path(), {"sheet", "--columns", "3", "-o", out, "cat"});
        ASSERT_EQ(run.status, 0) << out << ": " << run.err;
    }
    const Page page = ReadPage(folder.Path() / "sheet.png", 3, 2);
    const auto purple = [](QRgb p) { return p == Pixel(kPurple); };
    int in_cells = 0;
    for (int slot = 0; slot < 6; ++slot) {
        const int inside = page.Count(page.Picture(slot), purple);
        // A low bar on purpose: a line one pixel thick across most of the cell passes, while a
        // lone dot does not.
        EXPECT_GT(inside, page.CellWidth() / 2) << extremes[slot].name;
        in_cells += inside;
    }
    // The purple pixels of the six pictures add up to those of the whole page, so none lies in the
    // labels or anywhere else outside a picture.
    EXPECT_EQ(page.Count(page.image.rect(), purple), in_cells);
}

TEST(Sheet, DrawsAFaultyFileAsReadAndFramesItInRedWithTheLine) {
    const TempFolder folder;
    fs::create_directory(folder.Path() / "cat");
    folder.Write("cat/bad.obj", "caption Zepsuty\n" + Square(0, 0, 4, kGreen) + "line 0 0 x 0 1 black 0\n");
    folder.Write("cat/good.obj", Square(0, 0, 4, kBlue));

    for (const std::string out : {"sheet.png", "sheet.svg"}) {
        const auto run = RunTool(folder.Path(), {"sheet", "-o", out, "cat"});
        // Status 1 goes with a page that was still written; the status for no page at all is 2.
        EXPECT_EQ(run.status, 1) << out;
        EXPECT_EQ(run.err, "cat/bad.obj:3: line: field 3 (x2): \"x\" is not a real number\n") << out;
    }
    const Page page = ReadPage(folder.Path() / "sheet.png", 2, 1);
    EXPECT_TRUE(page.Picture(0).contains(page.Where(Pixel(kGreen))));
    // A closed outline one pixel thick at the cell's edge has about 2 * (width + height) pixels. A
    // cell is higher than wide, so that is more than 4 * width.
    EXPECT_GT(page.CountInFrame(0, MarkRed), 4 * page.CellWidth());
    EXPECT_GT(page.Count(page.Labels(0), Reddish), 20);
    // The neighbour must stay free of red: the mark belongs to the faulty file's cell alone.
    EXPECT_EQ(page.CountInFrame(1, MarkRed), 0);
    EXPECT_EQ(page.Count(page.Labels(1), Reddish), 0);
}

TEST(Sheet, GoesOnToFurtherPagesOfRRows) {
    const TempFolder folder;
    fs::create_directory(folder.Path() / "cat");
    std::vector<int> colors;
    for (int k = 1; k <= 7; ++k) {
        // Red stays 0xC0 and green grows by 0x20: k = 1 gives 0x20C0 and k = 7 gives 0xE0C0. At k
        // = 8 the green would run over into the blue byte.
        colors.push_back(0xC0 | (0x20 * k) << 8);  // never grey, like the labels' smoothed text
        folder.Write("cat/o" + std::to_string(k) + ".obj", Square(0, 0, 1, colors.back()));
    }
    const auto run = RunTool(
        folder.Path(), {"sheet", "--columns", "2", "--rows", "2", "--cell", "100", "-o", "out.png", "cat"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Page first = ReadPage(folder.Path() / "out.png", 2, 2);
    // Seven objects at four a page leave three for the second, which is still full size, with a
    // blank fourth cell.
    const Page second = ReadPage(folder.Path() / "out-2.png", 2, 2);
    EXPECT_FALSE(fs::exists(folder.Path() / "out-3.png"));
    EXPECT_EQ(first.image.size(), second.image.size());
    EXPECT_EQ(first.image.width(), 200);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(first.Picture(slot).contains(first.Where(Pixel(colors[slot]))));
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(second.Picture(slot).contains(second.Where(Pixel(colors[4 + slot])))) << slot;
    }
    EXPECT_EQ(second.Count(second.Cell(3), NotWhite), 0);

    // Three cells a page split the seven objects into 3, 3 and 1. The further pages keep the
    // extension as it was typed, in capitals.
    ASSERT_EQ(
        RunTool(folder.Path(), {"sheet", "--columns", "3", "--rows", "1", "-o", "out.SVG", "cat"}).status, 0);
    EXPECT_TRUE(fs::exists(folder.Path() / "out.SVG"));
    EXPECT_TRUE(fs::exists(folder.Path() / "out-2.SVG"));
    EXPECT_TRUE(fs::exists(folder.Path() / "out-3.SVG"));
    EXPECT_FALSE(fs::exists(folder.Path() / "out-4.SVG"));
}

TEST(Sheet, SvgNestsEachObjectInItsCellWithTextLabels) {
    const TempFolder folder;
    fs::create_directory(folder.Path() / "cat");
    // The byte 0xB3 is ł in that code page and is not valid UTF-8 by itself. The escape ends at
    // the u, which is no hex digit. The label must come out as "Słupek".
    folder.Write("cat/slupek.obj", "caption S\xb3upek\n" + Square(0, 0, 2, kBlue));  // Windows-1250
    folder.Write("cat/zly.obj", "line 0 0 1 1 1 black zero\n");
    const auto run = RunTool(folder.Path(), {"sheet", "--cell", "150", "-o", "sheet.svg", "cat"});
    EXPECT_EQ(run.status, 1);

    QXmlStreamReader xml(QByteArray::fromStdString(ReadBytes(folder.Path() / "sheet.svg")));
    int depth = 0;
    QString page_box;
    std::vector<QPoint> nested;
    QStringList texts;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // Counts back down at each closing tag, so `depth` is the number of svg elements still
        // open.
        if (token == QXmlStreamReader::EndElement && xml.name() == u"svg") --depth;
        if (token != QXmlStreamReader::StartElement) continue;
        // The increment runs for each svg start tag, even when the comparison is false. The page's
        // own element sees 0 and gives the viewBox; the inner ones see 1 or more and fall to the
        // next branch.
        if (xml.name() == u"svg" && depth++ == 0)
            page_box = xml.attributes().value("viewBox").toString();
        else if (xml.name() == u"svg")
            nested.emplace_back(xml.attributes().value("x").toInt(), xml.attributes().value("y").toInt());
        // Comes last because readElementText moves the reader on to the closing tag.
        if (xml.name() == u"text") texts << xml.readElementText();
    }
    // atEnd is also true after an error, so this tells a document read to its end from a broken
    // one.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The third number of the viewBox is the width.
    EXPECT_EQ(page_box.section(' ', 2, 2).toInt(), 300);  // two cells of 150
    // Stops the test here if the count is wrong, since the elements are then read by index.
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_LT(nested[0].x(), 150);
    EXPECT_GE(nested[1].x(), 150);
    EXPECT_EQ(nested[0].y(), nested[1].y());
    EXPECT_TRUE(texts.contains("slupek.obj")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Słupek"))) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("błąd składni w linii 1"))) << texts.join('|').toStdString();
}

TEST(Sheet, FailsWithStatusTwoWhenThereIsNothingToDrawOrNowhereToWrite) {
    const TempFolder folder;
    fs::create_directory(folder.Path() / "empty");
    folder.Write("empty/notes.txt", "line 0 0 1 1 1 black 0\n");
    fs::create_directory(folder.Path() / "cat");
    folder.Write("cat/x.obj", "line 0 0 1 1 1 black 0\n");

    // The first list names its type because the loop takes the element type from it; the bare
    // braces after it cannot supply one. The cases are a folder without objects, a missing folder,
    // a file in place of a folder, and two outputs in a folder that does not exist.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"sheet", "-o", "out.png", "empty"},
                                                 {"sheet", "-o", "out.png", "missing"},
                                                 {"sheet", "-o", "out.png", "cat/x.obj"},
                                                 {"sheet", "-o", "no/such/folder/out.png", "cat"},
                                                 {"sheet", "-o", "no/such/folder/out.svg", "cat"}}) {
        const auto run = RunTool(folder.Path(), args);
        EXPECT_EQ(run.status, 2) << args[3];
        EXPECT_TRUE(run.err.starts_with("katalog-tool: ")) << run.err;
        // A failed run must not leave a page behind.
        EXPECT_FALSE(fs::exists(folder.Path() / "out.png"));
    }
}

}  // namespace
}  // namespace katalog

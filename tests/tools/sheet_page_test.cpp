// A sheet page of pixels is put together from cells drawn apart (DrawnCell), each with a palette of
// its own: it must hold the same pixels as the page drawn whole through one painter, however many
// colours its cells bring.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <set>
#include <string>
#include <vector>

#include "box_fit.h"
#include "fitted_object.h"
#include "own_fonts.h"
#include "reader.h"
#include "sheet_cell.h"
#include "sheet_layout.h"
#include "sheet_page.h"

namespace katalog {
namespace {

constexpr int kCell = 120;

// `count` small squares on a grid, each filled in a colour of its own, from colour `first` on.
std::string Squares(int count, int first) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const int x = i % 20, y = i / 20;
        const std::string c = std::to_string(first + 37 * i);
        text += "polygon 4 " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x) + ".8 " +
                std::to_string(y) + " " + std::to_string(x) + ".8 " + std::to_string(y) + ".8 " +
                std::to_string(x) + " " + std::to_string(y) + ".8 0 " + c + " " + c + " 0\n";
    }
    return text;
}

struct Object {
    const char* name;
    std::string text;
    bool unreadable;
};

struct PageCase {
    const char* what;
    std::vector<Object> objects;
    bool palette_cells;  // every cell keeps a palette of its own
    bool many_colors;    // more than 256 colours on the page, whatever the system's text looks like
};

std::set<QRgb> Colors(const QImage& image) {
    std::set<QRgb> colors;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colors.insert(image.pixel(x, y));
    return colors;
}

TEST(SheetPage, PutTogetherFromCellsItIsThePageDrawnWhole) {
    int argc = 1;
    char name[] = "sheet_page_test";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);  // the labels' fonts
    AddOwnFonts();

    const PageCase cases[] = {
        {"two clean files and an empty place",
         {{"a.obj", "caption Semafor\ncircle 0 5 3 0.5 red gray 0\nline 0 0 9 1 1 blue 1\n", false},
          {"b.obj", "line 0 0 9 9 1 black 0\n", false}},
         true,
         false},
        {"cells of palettes of their own, more than 256 colours on the page",
         {{"d.obj", Squares(130, 70000), false}, {"e.obj", Squares(130, 90000), false}},
         true,
         true},
        // The labels' red text, smoothed, alone brings more than 256 colours to the cell where
        // FreeType draws it (Linux).
        {"a faulty and an unreadable file",
         {{"f.obj", "line 0 0 x 1 black 0\n", false}, {"g.obj", "", true}},
         false,
         false},
    };
    for (const PageCase& c : cases) {
        const SheetLayout layout(2, kCell, 2);
        const int side = layout.DrawBox(0).width();
        const int cells = static_cast<int>(c.objects.size());
        std::vector<SheetEntry> entries(c.objects.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            SheetEntry& entry = entries[i];
            entry.file_name = c.objects[i].name;
            entry.unreadable = c.objects[i].unreadable;
            entry.fault = ReadObjectText(entry.scene, c.objects[i].text, true);
            entry.view = MoveIntoBox(entry.scene, side);
        }

        QImage whole(layout.PageSize(cells), QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter painter(&whole);
            for (int slot = 0; slot < cells; ++slot) {
                const SheetEntry& entry = entries[static_cast<size_t>(slot)];
                DrawFittedObject(painter, entry.scene, entry.view, layout.DrawBox(slot).topLeft(), side);
                DrawCellLabels(painter, layout, slot, entry);
            }
        }

        const auto page = MakePngSheetPage(layout, cells);
        for (int slot = 0; slot < cells; ++slot) {
            SheetEntry& entry = entries[static_cast<size_t>(slot)];
            entry.drawing = DrawnCell(entry, kCell);
            if (c.palette_cells) {
                EXPECT_EQ(entry.drawing.format(), QImage::Format_Indexed8) << c.what;
            }
            page->AddCell(slot, entry);
        }
        const QByteArray png = page->Finish();
        ASSERT_GT(png.size(), 25) << c.what;
        const size_t colors = Colors(whole).size();
        EXPECT_TRUE(colors > 256 || !c.many_colors) << c.what << ": " << colors;
        // The file's colour type: a palette (3) whenever the page's colours fit in one, else RGB (2).
        EXPECT_EQ(png[25], colors > 256 ? 2 : 3) << c.what << ": " << colors;
        const QImage read = QImage::fromData(png, "png").convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(read == whole) << c.what;
    }
}

}  // namespace
}  // namespace katalog

// An SVG the tool writes looks like the PNG it writes for the same input, drawn by rsvg-convert at
// the same size. Drawn without antialiasing, the two may put a slanted or curved edge one pixel
// apart, and nothing more: every pixel of each picture has a pixel of exactly its colour at most one
// pixel from its place in the other, and few pixels differ at all. Text is smoothed and placed by
// each renderer's own rules: label lines are left out of that comparison and held to their own,
// looser bound (the ink they carry and where it starts and ends).

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sheet_layout.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace katalog {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::RunProgram;
using testing::RunTool;
using testing::TempFolder;

// The most pixels that may differ outside text, of those compared; measured on the sample
// catalogue at most 0.09 % of a view and 0.24 % of a sheet page, all of them on slanted lines and
// circles.
constexpr double kMostDifferingShare = 0.005;
// A label line's ink (the sum of its darkness) in the SVG's picture, against the PNG's.
constexpr double kLeastInkRatio = 0.85;
constexpr double kMostInkRatio = 1.15;
// How far the first and last inked columns of a label line may lie apart in the two pictures;
// measured: ink 0.95 to 1.01 times the PNG's, ends at most 2 pixels apart.
constexpr int kMostInkShift = 3;

struct Difference {
    double differing_share = 0;  // of the pixels compared
    int unmatched = 0;           // pixels with none of their colour within one pixel in the other
};

bool Excluded(const std::vector<QRect>& text, int x, int y) {
    return std::any_of(text.begin(), text.end(), [&](const QRect& r) { return r.contains(x, y); });
}

bool HasNear(const QImage& image, int x, int y, QRgb color) {
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height() - 1); ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width() - 1); ++column)
            if (pixels[column] == color) return true;
    }
    return false;
}

Difference Compare(const QImage& png, const QImage& svg, const std::vector<QRect>& text = {}) {
    Difference d;
    int compared = 0;
    int differing = 0;
    for (int y = 0; y < png.height(); ++y) {
        const auto* want = reinterpret_cast<const QRgb*>(png.constScanLine(y));
        const auto* got = reinterpret_cast<const QRgb*>(svg.constScanLine(y));
        for (int x = 0; x < png.width(); ++x) {
            if (want[x] == got[x]) {
                compared += !Excluded(text, x, y);
                continue;
            }
            if (Excluded(text, x, y)) continue;
            ++compared;
            ++differing;
            d.unmatched += !HasNear(svg, x, y, want[x]) + !HasNear(png, x, y, got[x]);
        }
    }
    d.differing_share = compared == 0 ? 0 : static_cast<double>(differing) / compared;
    return d;
}

QImage ReadPng(const fs::path& file) {
    return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
}

// Without rsvg-convert (the Windows build) the Linux run holds the SVG against the PNG, and the
// Windows SVG is held against Linux's byte for byte.
constexpr bool kRasterizer = sizeof(KATALOG_RSVG_CONVERT) > 1;
constexpr const char* kNoRasterizer = "no rsvg-convert here: the Linux build draws the SVG";

// rsvg-convert's picture of `svg`, at the size the document gives.
QImage Rasterized(const fs::path& svg) {
    const fs::path png = svg.string() + ".png";
    const auto run = RunProgram(KATALOG_RSVG_CONVERT, svg.parent_path(), {"-o", png.string(), svg.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    return ReadPng(png);
}

void ExpectAlike(const QImage& png, const QImage& svg, const std::string& what,
                 const std::vector<QRect>& text = {}) {
    ASSERT_EQ(png.size(), svg.size()) << what;
    const Difference d = Compare(png, svg, text);
    EXPECT_EQ(d.unmatched, 0) << what;
    EXPECT_LE(d.differing_share, kMostDifferingShare) << what;
}

struct Ink {
    double sum = 0;
    int first = -1;
    int last = -1;
};

Ink InkOf(const QImage& image, const QRect& line) {
    Ink ink;
    for (int x = line.left(); x <= line.right(); ++x) {
        for (int y = line.top(); y <= line.bottom(); ++y) {
            const int darkness = 255 - qGray(image.pixel(x, y));
            if (darkness == 0) continue;
            ink.sum += darkness;
            if (ink.first < 0) ink.first = x;
            ink.last = x;
        }
    }
    return ink;
}

void ExpectLabelsAlike(const QImage& png, const QImage& svg, const std::vector<QRect>& lines) {
    for (const QRect& line : lines) {
        const Ink want = InkOf(png, line);
        const Ink got = InkOf(svg, line);
        SCOPED_TRACE("label line at " + std::to_string(line.x()) + "," + std::to_string(line.y()));
        EXPECT_EQ(want.first < 0, got.first < 0);
        if (want.first < 0) continue;
        EXPECT_GE(got.sum, want.sum * kLeastInkRatio);
        EXPECT_LE(got.sum, want.sum * kMostInkRatio);
        EXPECT_LE(std::abs(got.first - want.first), kMostInkShift);
        EXPECT_LE(std::abs(got.last - want.last), kMostInkShift);
    }
}

// The sample catalogue drawn by `render --out-dir` both ways, under each set of view options.
TEST(SvgPicture, LooksLikeThePngForEveryCatalogueObject) {
    if (!kRasterizer) GTEST_SKIP() << kNoRasterizer;
    const std::vector<std::string> variants[] = {
        {}, {"--color", "--tracks", "7"}, {"--color", "--scale", "2"}};
    for (const auto& options : variants) {
        const TempFolder folder;
        for (const char* format : {"png", "svg"}) {
            std::vector<std::string> args = {"render", "--format", format, "--out-dir", format};
            args.insert(args.end(), options.begin(), options.end());
            args.push_back(KATALOG_CATALOGUE);
            const auto run = RunTool(folder.Path(), args);
            ASSERT_EQ(run.status, 0) << run.err;
        }
        int compared = 0;
        for (const auto& entry : fs::directory_iterator(folder.Path() / "png")) {
            const fs::path svg = folder.Path() / "svg" / entry.path().filename().replace_extension(".svg");
            ExpectAlike(ReadPng(entry.path()), Rasterized(svg), svg.filename().string());
            ++compared;
        }
        EXPECT_EQ(compared, 12);
    }
}

// Pages of a sheet: the catalogue's, and one of names and captions that are anything but text.
TEST(SvgPicture, SheetLooksLikeThePngWithItsLabels) {
    if (!kRasterizer) GTEST_SKIP() << kNoRasterizer;
    const TempFolder folder;
    fs::create_directory(folder.Path() / "hostile");
    const std::string names[] = {"<script>&amp;", "a\x01\x1f b", "S\xb3up \"'", "]]><!--"};
    for (const std::string& name : names) {
        folder.Write(
            "hostile/" + name + ".obj",
            "caption " + name + " <x/> &#1; \x02\x7f\nline -2 0 2 9 3 255 0\ncircle 0 5 3 1 0 65535 0\n");
    }
    constexpr int kColumns = 4;
    constexpr int kCell = 150;
    for (const auto& [source, cells] :
         {std::pair(std::string(KATALOG_CATALOGUE), 12), std::pair(std::string("hostile"), 4)}) {
        SCOPED_TRACE(source);
        for (const char* out : {"page.png", "page.svg"}) {
            const auto run =
                RunTool(folder.Path(), {"sheet", "--color", "--columns", std::to_string(kColumns), "--cell",
                                        std::to_string(kCell), "-o", out, source});
            ASSERT_EQ(run.status, 0) << run.err;
        }
        const SheetLayout layout(kColumns, kCell, 20);
        std::vector<QRect> lines;
        for (int slot = 0; slot < cells; ++slot)
            for (int line = 0; line < 3; ++line) lines.push_back(layout.LabelLine(slot, line));
        const QImage png = ReadPng(folder.Path() / "page.png");
        const QImage svg = Rasterized(folder.Path() / "page.svg");
        ExpectAlike(png, svg, source, lines);
        ExpectLabelsAlike(png, svg, lines);
    }
}

// The comparison sees what a faulty writer would do: leave out a shape, change a colour, or move a
// shape by two pixels.
TEST(SvgPicture, ComparisonSeesAMissingShapeAWrongColourAndAMovedShape) {
    if (!kRasterizer) GTEST_SKIP() << kNoRasterizer;
    const TempFolder folder;
    ASSERT_EQ(RunTool(folder.Path(),
                      {"render", "--color", "-o", "ok.png", std::string(KATALOG_CATALOGUE) + "/semafor.obj"})
                  .status,
              0);
    ASSERT_EQ(RunTool(folder.Path(),
                      {"render", "--color", "-o", "ok.svg", std::string(KATALOG_CATALOGUE) + "/semafor.obj"})
                  .status,
              0);
    const QImage png = ReadPng(folder.Path() / "ok.png");
    const std::string svg = ReadBytes(folder.Path() / "ok.svg");
    ASSERT_EQ(Compare(png, Rasterized(folder.Path() / "ok.svg")).unmatched, 0);

    struct Fault {
        const char* what;
        std::string from;
        std::string to;
    };
    const Fault faults[] = {
        {"the red lamp left out", "<ellipse cx=\"300\" cy=\"224.5\" rx=\"18\" ry=\"17.5\" fill=\"#ff0000\"",
         "<g"},
        {"the red lamp a shade darker", "fill=\"#ff0000\"", "fill=\"#fe0000\""},
        {"the red lamp two pixels right", "cx=\"300\" cy=\"224.5\"", "cx=\"302\" cy=\"224.5\""},
    };
    for (const Fault& fault : faults) {
        std::string faulty = svg;
        const size_t at = faulty.find(fault.from);
        ASSERT_NE(at, std::string::npos) << fault.what;
        faulty.replace(at, fault.from.size(), fault.to);
        folder.Write("faulty.svg", faulty);
        EXPECT_GT(Compare(png, Rasterized(folder.Path() / "faulty.svg")).unmatched, 0) << fault.what;
    }
}

}  // namespace
}  // namespace katalog

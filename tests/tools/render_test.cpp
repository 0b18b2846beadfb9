// `katalog-tool render` run as a process: its PNG against the surface the viewer draws for the
// same settings, its SVG as a document, and what it does with faulty files and bad paths.

#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>

#include <ostream>
#include <string>
#include <vector>

#include "reader.h"
#include "redraw.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace katalog {
namespace {

using testing::ReadBytes;
using testing::RunTool;
using testing::TempFolder;

// Differs between the variants, reaches sideways from the centre so shift and zoom move it, and
// fills a polygon.
constexpr const char* kObject =
    "caption Semafor\n"
    "line -1.5 0 1.5 0 0.75 black 1\n"
    "line 0 0 0 5 0.5 black 1\n"
    "polygon 4 -1.4 5 1.4 5 1.4 11 -1.4 11 0.25 black black 2\n"
    "colored\n"
    "circle 0 9 0.9 0.1 gray green 3\n"
    "circle 0 7 0.9 0.1 gray red 3\n"
    "monochrome\n"
    "circle 0 9 0.9 0.1 white white 3\n"
    "polyline 3 -4 0 0 -3 4 0 1 black 0\n";

// shift and scale are held twice: as the text given to the tool and as the number given to View.
// The two must mean the same value, or the images differ for a reason that lies in the test. The
// scale members default to 1, so a case may leave them out.
struct Settings {
    bool color;
    int zoom;
    std::string shift;
    float shift_value;
    int tracks;
    std::string scale = "1";
    double scale_value = 1;
};

// GoogleTest finds this by the argument's type and prints a failing case as options that can be
// typed, instead of as raw bytes.
void PrintTo(const Settings& s, std::ostream* out) {
    *out << (s.color ? "--color " : "") << "--zoom " << s.zoom << " --shift " << s.shift << " --tracks "
         << s.tracks << " --scale " << s.scale;
}

class RenderPng : public ::testing::TestWithParam<Settings> {};

TEST_P(RenderPng, IsTheViewersSurfacePixelForPixel) {
    const Settings& s = GetParam();
    const TempFolder folder;
    const auto file = folder.Write("f.obj", kObject);
    std::vector<std::string> args = {"render",
                                     "--zoom",
                                     std::to_string(s.zoom),
                                     "--shift",
                                     s.shift,
                                     "--tracks",
                                     std::to_string(s.tracks),
                                     "--scale",
                                     s.scale,
                                     "-o",
                                     "out.png",
                                     "f.obj"};
    // Goes in behind "render", which has to stay first. Without it the tool draws the monochrome
    // variant.
    if (s.color) args.insert(args.begin() + 1, "--color");
    const auto run = RunTool(folder.Path(), args);
    ASSERT_EQ(run.status, 0) << run.err;

    Scene scene;
    // LoadObjectFile gives a true value when the file has a fault, so this makes sure the expected
    // picture comes from a complete read.
    ASSERT_FALSE(LoadObjectFile(scene, file, s.color));
    // The tool takes a zoom position from 0 to 40, while View wants the scale that belongs to it.
    const View view{ScaleForPosition(s.zoom), s.shift_value, s.tracks, s.scale_value};
    const QImage expected = RenderSurface(scene, view);
    const QImage written(QString::fromStdString((folder.Path() / "out.png").string()));
    // The side grows with --scale, so the size is checked first: a wrong size is then reported as
    // such and not as differing pixels.
    ASSERT_EQ(written.size(), QSize(SurfacePixels(view), SurfacePixels(view)));
    EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32) == expected);
}

// Takes in both ends of the zoom range, 0 and 40, shifts to either side, a shift written with an
// exponent ("1e-1" is 0.1) and scales up to the largest, 4.
INSTANTIATE_TEST_SUITE_P(
    Settings, RenderPng,
    ::testing::Values(Settings{false, 13, "0", 0.0f, 0}, Settings{true, 13, "0", 0.0f, 3},
                      Settings{true, 9, "2.5", 2.5f, 1}, Settings{false, 0, "-0.1", -0.1f, 7},
                      Settings{true, 40, "0.3", 0.3f, 5}, Settings{false, 20, "1e-1", 0.1f, 2},
                      Settings{true, 13, "0", 0.0f, 3, "2", 2},
                      Settings{false, 9, "2.5", 2.5f, 1, "1.5", 1.5},
                      Settings{true, 40, "0.3", 0.3f, 5, "1.25", 1.25},
                      Settings{false, 13, "0", 0.0f, 7, "4", 4}));

TEST(Render, DefaultsToTheViewersStartSettings) {
    const TempFolder folder;
    const auto file = folder.Write("f.obj", kObject);
    ASSERT_EQ(RunTool(folder.Path(), {"render", "-o", "out.png", "f.obj"}).status, 0);

    Scene scene;
    LoadObjectFile(scene, file, false);
    const QImage written(QString::fromStdString((folder.Path() / "out.png").string()));
    // A default-built View stands for the start settings here, so a changed default in View has to
    // be matched by the tool's.
    EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32) == RenderSurface(scene, View{}));
}

// 600 user units a side, or the device pixels of --scale.
TEST(Render, SvgIsASurfaceSizedDocumentWithEvenOddFills) {
    const TempFolder folder;
    folder.Write("f.obj", kObject);
    // The sides are kept as text because they are compared with attribute text: 600 * 1.5 = 900.
    for (const auto& [scale, side] : {std::pair("1", "600"), std::pair("1.5", "900")}) {
        // The ending in capitals must still choose SVG. The second round writes over the file of
        // the first.
        const auto run = RunTool(folder.Path(), {"render", "--color", "--tracks", "2", "--scale", scale, "-o",
                                                 "out.SVG", "f.obj"});
        ASSERT_EQ(run.status, 0) << run.err;

        QXmlStreamReader xml(QByteArray::fromStdString(ReadBytes(folder.Path() / "out.SVG")));
        QString root_size;
        QString root_box;
        int paths = 0;
        int even_odd_paths = 0;
        int circles = 0;
        // A parse error also makes atEnd() true, so broken XML ends the loop and is caught by the
        // hasError() check after it.
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"svg") {
                // Compared as plain text, so a size with a unit, such as mm, would fail.
                root_size = xml.attributes().value("width").toString() + QChar(u' ') +
                            xml.attributes().value("height").toString();
                root_box = xml.attributes().value("viewBox").toString();
            }
            if (xml.name() == u"circle" || xml.name() == u"ellipse") ++circles;
            if (xml.name() == u"path" || xml.name() == u"polygon") {
                ++paths;
                // SVG fills by the nonzero rule unless told otherwise, which would close holes
                // that even-odd leaves open. A path that merely inherits the rule from a group is
                // not counted and fails the test.
                if (xml.attributes().value("fill-rule") == u"evenodd") ++even_odd_paths;
            }
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(root_size, QString(side) + ' ' + side);
        EXPECT_TRUE(root_box.endsWith(QString(side) + ' ' + side))
            << root_box.toStdString();  // user units are pixels
        EXPECT_GT(paths, 0);
        EXPECT_EQ(even_odd_paths, paths);
        // The coloured section of kObject has two circles and the monochrome one has a single
        // circle, so this also shows that --color took effect.
        EXPECT_GE(circles, 2);
    }
}

TEST(Render, DrawsWhatWasReadFromAFaultyFileAndEndsWithOne) {
    // Two sound lines come before the fault, which is in the fourth field of the third line.
    const std::string text = "line 0 0 0 10 1 red 0\ncircle 0 5 2 1 blue 9 0\nline 3 3 3 bad 1 black 0\n";
    for (const std::string out : {"out.png", "out.svg"}) {
        // A new folder for each format, so the check for the output cannot be met by an image from
        // the round before.
        const TempFolder folder;
        const auto file = folder.Write("f.obj", text);
        const auto run = RunTool(folder.Path(), {"render", "-o", out, "f.obj"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "f.obj:3: line: field 4 (y2): \"bad\" is not a real number\n");
        ASSERT_TRUE(std::filesystem::exists(folder.Path() / out)) << out;
        // Pixels are compared for the PNG; for the SVG it is enough that the file was written.
        if (out == "out.png") {
            Scene scene;
            ASSERT_TRUE(LoadObjectFile(scene, file, false));
            const QImage written(QString::fromStdString((folder.Path() / out).string()));
            EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32) == RenderSurface(scene, View{}));
        }
    }
}

TEST(Render, ReadsStandardInput) {
    const TempFolder folder;
    // The tool does not get this file: it reads the same text from standard input. The copy on
    // disk is there for LoadObjectFile, which makes the expected picture.
    const auto file = folder.Write("f.obj", kObject);
    const auto run = RunTool(folder.Path(), {"render", "--color", "-o", "out.png", "-"}, kObject);
    ASSERT_EQ(run.status, 0) << run.err;

    Scene scene;
    LoadObjectFile(scene, file, true);
    const QImage written(QString::fromStdString((folder.Path() / "out.png").string()));
    EXPECT_TRUE(written.convertToFormat(QImage::Format_RGB32) == RenderSurface(scene, View{}));
}

TEST(Render, FailsWithStatusTwoWhenItCannotReadOrWrite) {
    const TempFolder folder;
    folder.Write("f.obj", kObject);
    const auto unreadable = RunTool(folder.Path(), {"render", "-o", "out.png", "missing.obj"});
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_NE(unreadable.err.find("missing.obj"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out.png"));

    // The folder of an -o path is not made for the user, unlike the one given to --out-dir. Both
    // formats must fail with the same message, ending in the system's own reason.
    for (const std::string out : {"no/such/folder/out.png", "no/such/folder/out.svg"}) {
        const auto unwritable = RunTool(folder.Path(), {"render", "-o", out, "f.obj"});
        EXPECT_EQ(unwritable.status, 2) << out;
        EXPECT_EQ(unwritable.err, "katalog-tool: cannot write " + out + ": No such file or directory\n");
    }
}

}  // namespace
}  // namespace katalog

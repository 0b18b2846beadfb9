// `katalog-tool render --out-dir` run as a process: one image per object, named after its file,
// each the image a single render draws; faulty, unreadable and clashing files.

#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>

#include <filesystem>
#include <string>
#include <vector>

#include "reader.h"
#include "redraw.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace katalog {
namespace {

namespace fs = std::filesystem;
using testing::FileNames;
using testing::ReadBytes;
using testing::RunTool;
using testing::TempFolder;

// Differs between the variants and reaches sideways, so colour, zoom and shift all show.
constexpr const char* kSignal =
    "caption Tarcza\n"
    "line 0 0 0 6 0.5 black 1\n"
    "colored\ncircle 1 7 1 0.1 black blue 2\n"
    "monochrome\ncircle 1 7 1 0.1 black white 2\n";
// Stands outside both variant sections and has no caption; it differs from kSignal in shape and
// colour, so an image saved under the wrong name fails its comparison.
constexpr const char* kBuffer = "polygon 4 -2 7 2 7 2 8 -2 8 0.25 black red 3\n";

// What the viewer shows for `file` at zoom position 20, shift 1.5, "2 tory", colour variant.
QImage ViewerSurface(const fs::path& file) {
    // These values repeat the options the export test passes to the tool (--zoom 20, --shift 1.5,
    // --tracks 3, --color); change them together.
    Scene scene;
    LoadObjectFile(scene, file, true);
    return RenderSurface(scene, View{ScaleForPosition(20), 1.5f, 3});
}

// The file may store palette indices while a drawn surface is RGB32, and QImage does not count
// images of different formats as equal, so the format is brought into line first. A missing or
// undecodable file gives a null image, which fails the comparison instead of stopping the test.
QImage ReadImage(const fs::path& file) {
    return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
}

TEST(Export, WritesEachObjectAsASingleRenderWouldNamedAfterItsFile) {
    const TempFolder folder;
    // A folder whose own name ends in .obj: it must not be taken for an object, and deep.obj
    // inside it must not be picked up either.
    fs::create_directories(folder.Path() / "cat" / "sub.obj");
    fs::create_directories(folder.Path() / "more");
    const fs::path signal = folder.Write("cat/Tarcza.OBJ", kSignal);
    const fs::path buffer = folder.Write("cat/koziol.obj", kBuffer);
    folder.Write("cat/notes.txt", kBuffer);
    folder.Write("cat/.hidden.obj", kBuffer);
    folder.Write("cat/sub.obj/deep.obj", kBuffer);
    // Just the last ending is replaced, so a.b.obj becomes a.b.png and not a.png.
    const fs::path named = folder.Write("more/a.b.obj", kSignal);

    // Neither out nor out/images exists yet, so the run has to make both levels. The inputs mix a
    // folder with a file named directly.
    const auto run =
        RunTool(folder.Path(), {"render", "--color", "--zoom", "20", "--shift", "1.5", "--tracks", "3",
                                "--out-dir", "out/images", "cat", "more/a.b.obj"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const fs::path out = folder.Path() / "out" / "images";
    // The names are listed in byte order, capitals before small letters. The list also shows that
    // .OBJ counts as an object ending, and that notes.txt and the hidden file are passed over.
    ASSERT_EQ(FileNames(out), (std::vector<std::string>{"Tarcza.png", "a.b.png", "koziol.png"}));
    EXPECT_TRUE(ReadImage(out / "Tarcza.png") == ViewerSurface(signal));
    EXPECT_TRUE(ReadImage(out / "koziol.png") == ViewerSurface(buffer));
    EXPECT_TRUE(ReadImage(out / "a.b.png") == ViewerSurface(named));
}

TEST(Export, WritesSvgWhenAsked) {
    const TempFolder folder;
    folder.Write("tarcza.obj", kSignal);
    folder.Write("koziol.obj", kBuffer);
    const auto run = RunTool(folder.Path(), {"render", "--format", "svg", "--out-dir", "out", "."});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(FileNames(folder.Path() / "out"), (std::vector<std::string>{"koziol.svg", "tarcza.svg"}));
    for (const std::string name : {"koziol.svg", "tarcza.svg"}) {
        QXmlStreamReader xml(QByteArray::fromStdString(ReadBytes(folder.Path() / "out" / name)));
        // Stops on the root's start element so that its attributes can be read below. Text that is
        // not XML ends the loop through atEnd(), leaves no attributes and so fails the viewBox
        // check.
        while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"svg")) {}
        // The leading space makes 600 a whole number here: a width of 1600 would not match.
        EXPECT_TRUE(xml.attributes().value("viewBox").endsWith(u" 600 600")) << name;
    }
}

TEST(Export, DrawsFaultyFilesAndGoesOnPastUnreadableOnes) {
    const TempFolder folder;
    // The first line is sound and the second breaks off at x2, so the image has to hold what was
    // read up to the fault.
    const fs::path faulty = folder.Write("bad.obj", "line 0 0 0 8 1 red 0\nline 1 1 x 1 1 black 0\n");
    const fs::path clean = folder.Write("good.obj", kBuffer);

    const auto faulty_run = RunTool(folder.Path(), {"render", "--out-dir", "out", "bad.obj", "good.obj"});
    EXPECT_EQ(faulty_run.status, 1);
    EXPECT_EQ(faulty_run.err, "bad.obj:2: line: field 3 (x2): \"x\" is not a real number\n");
    // Neither --color nor a view option was given, so the expected surface is the monochrome
    // variant in the default View.
    Scene scene;
    LoadObjectFile(scene, faulty, false);
    EXPECT_TRUE(ReadImage(folder.Path() / "out" / "bad.png") == RenderSurface(scene, View{}));
    EXPECT_TRUE(fs::exists(folder.Path() / "out" / "good.png"));

    // The missing file comes first, so the two images below prove that the run went on. Status 2
    // for it outweighs the 1 that bad.obj alone would give.
    const auto unreadable =
        RunTool(folder.Path(), {"render", "--out-dir", "again", "missing.obj", "bad.obj", "good.obj"});
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_NE(unreadable.err.find("missing.obj"), std::string::npos) << unreadable.err;
    EXPECT_EQ(FileNames(folder.Path() / "again"), (std::vector<std::string>{"bad.png", "good.png"}));
}

TEST(Export, NeverWritesOneImageOverAnother) {
    const TempFolder folder;
    fs::create_directories(folder.Path() / "a");
    fs::create_directories(folder.Path() / "b");
    // Both objects would be saved as x.png. Their drawings differ, so the comparison at the end
    // tells which of them was kept: the one met first.
    const fs::path first = folder.Write("a/x.obj", kSignal);
    folder.Write("b/x.obj", kBuffer);

    const auto run = RunTool(folder.Path(), {"render", "--out-dir", "out", "a", "b/x.obj"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("b/x.obj"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("a/x.obj"), std::string::npos) << run.err;
    Scene scene;
    LoadObjectFile(scene, first, false);
    EXPECT_TRUE(ReadImage(folder.Path() / "out" / "x.png") == RenderSurface(scene, View{}));
}

TEST(Export, NamesImagesWithTheBytesOfTheirFiles) {
    const TempFolder folder;
    if (!folder.WriteIfNameable("s\xb3up.obj", kBuffer))  // "słup" in Windows-1250
        GTEST_SKIP() << "this system names no file so";
    // The folder is passed instead of the file, so the name reaches the tool from the folder
    // listing. A lone B3 byte is not valid UTF-8, and a detour through Unicode text could change
    // it.
    ASSERT_EQ(RunTool(folder.Path(), {"render", "--out-dir", "out", "."}).status, 0);
    EXPECT_EQ(FileNames(folder.Path() / "out"), (std::vector<std::string>{"s\xb3up.png"}));
}

TEST(Export, FailsWhenTheOutputFolderCannotBeMade) {
    const TempFolder folder;
    folder.Write("x.obj", kBuffer);
    // A plain file already holds the name wanted for the output folder, so no folder can be made
    // there.
    folder.Write("taken", "");
    const auto run = RunTool(folder.Path(), {"render", "--out-dir", "taken", "x.obj"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("taken"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace katalog

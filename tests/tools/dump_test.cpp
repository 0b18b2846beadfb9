// `katalog-tool dump` run as a process, its output read back with Qt's JSON parser.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <string>

#include "temp_folder.h"
#include "tool_run.h"

namespace katalog {
namespace {

using testing::RunTool;
using testing::TempFolder;

// Checks the JSON that the dump command prints for an object file: its keys and values, the
// spelling of reals, the choice of variant, the caption's encoding, and what is left after a
// faulty line or a file that cannot be opened. Each test writes its input to a temporary folder
// where it needs any, runs the tool and looks at status and output. ParsedObject fails the test on
// invalid JSON or a top level that is no object, but does not stop it; it then returns an empty
// object, so later comparisons fail too.
QJsonObject ParsedObject(const std::string& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << json;
    EXPECT_TRUE(document.isObject());
    return document.object();
}

// Expected lists must be alphabetical, whatever order the tool writes. A value that is no object
// gives an empty list.
QStringList Keys(const QJsonValue& value) {
    return value.toObject().keys();  // sorted
}

TEST(Dump, GivesEveryElementWithItsFields) {
    const TempFolder folder;
    // The caption holds quotes, a tab and a backslash, which JSON must escape, and a letter of two
    // UTF-8 bytes.
    folder.Write("f.obj",
                 "caption Semafor \"Sp\"\t\\ \xc5\x9bwietlny\n"
                 "line 0 0 10 0.1 1 black 3\n"
                 "circle 1.5 -2 0.75 0.25 red transparent 11\n"
                 "polygon 3 0 0 1 0 0 1 0.5 $FF0000 gray 2\n"
                 "polyline 2 -1 -1 1 1 0.5 green -1\n");
    const auto run = RunTool(folder.Path(), {"dump", "f.obj"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const QJsonObject dump = ParsedObject(run.out);

    // Comparing the full key list makes an extra key fail as well as a missing one. Polygons and
    // polylines share "polys".
    EXPECT_EQ(dump.keys(), (QStringList{"caption", "circles", "error", "polys", "segments"}));
    EXPECT_EQ(dump["caption"].toString(), QString::fromUtf8("Semafor \"Sp\"\t\\ \xc5\x9bwietlny"));
    // The key is there without a fault too, holding null.
    EXPECT_TRUE(dump["error"].isNull());

    const QJsonArray segments = dump["segments"].toArray();
    ASSERT_EQ(segments.size(), 1);
    EXPECT_EQ(Keys(segments[0]), (QStringList{"color", "layer", "width", "x1", "x2", "y1", "y2"}));
    EXPECT_EQ(segments[0]["x2"].toDouble(), 10.0);
    // The single nearest to 0.1, widened to a double, is about 0.1000000015 and would not equal
    // 0.1.
    EXPECT_EQ(segments[0]["y2"].toDouble(), 0.1);  // the shortest text, read back as a double
    EXPECT_EQ(segments[0]["layer"].toInt(), 3);

    const QJsonArray circles = dump["circles"].toArray();
    ASSERT_EQ(circles.size(), 1);
    EXPECT_EQ(Keys(circles[0]), (QStringList{"fillColor", "layer", "penColor", "radius", "width", "x", "y"}));
    EXPECT_EQ(circles[0]["y"].toDouble(), -2.0);
    EXPECT_EQ(circles[0]["radius"].toDouble(), 0.75);
    // Colours come out as integers even when the file names them: red is 255, transparent -1.
    EXPECT_EQ(circles[0]["penColor"].toInt(), 255);
    EXPECT_EQ(circles[0]["fillColor"].toInt(), -1);
    EXPECT_EQ(circles[0]["layer"].toInt(), 11);

    const QJsonArray polys = dump["polys"].toArray();
    ASSERT_EQ(polys.size(), 2);
    EXPECT_EQ(Keys(polys[0]), (QStringList{"closed", "fillColor", "layer", "penColor", "points", "width"}));
    EXPECT_EQ(polys[0]["points"].toArray(),
              (QJsonArray{QJsonArray{0, 0}, QJsonArray{1, 0}, QJsonArray{0, 1}}));
    // The $ prefix marks a hexadecimal colour.
    EXPECT_EQ(polys[0]["penColor"].toInt(), 0xFF0000);
    EXPECT_EQ(polys[0]["fillColor"].toInt(), 12632256);
    EXPECT_TRUE(polys[0]["closed"].toBool());
    EXPECT_EQ(polys[1]["points"].toArray(), (QJsonArray{QJsonArray{-1, -1}, QJsonArray{1, 1}}));
    EXPECT_EQ(polys[1]["penColor"].toInt(), 57344);
    // A polyline line has no fill field, yet the key is present with 0; "closed" tells the two
    // kinds apart.
    EXPECT_EQ(polys[1]["fillColor"].toInt(), 0);
    EXPECT_FALSE(polys[1]["closed"].toBool());
    EXPECT_EQ(polys[1]["layer"].toInt(), -1);
}

TEST(Dump, WritesRealsAsTheShortestTextOfTheSingle) {
    struct Case {
        const char* token;
        const char* text;
    };
    // Reals are held as singles, which sets the edge cases: 16777217 is 2^24 + 1 and falls to
    // 16777216, 3.4028235e38 is the largest finite single, and 1e-45 reads as the smallest one
    // above zero. A decimal comma is accepted, and minus zero keeps its sign.
    const Case cases[] = {
        {"0.1", "0.1"},        {"0,3", "0.3"},
        {"0.30000001", "0.3"},  // the same single as 0.3
        {"-2.50", "-2.5"},     {"16777217", "16777216"},
        {"1e10", "1e+10"},     {"3.4028235e38", "3.4028235e+38"},
        {"1e-45", "1e-45"},    {"-0", "-0"},
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        folder.Write("f.obj", std::string("line ") + c.token + " 0 0 0 0 0 0\n");
        const auto run = RunTool(folder.Path(), {"dump", "f.obj"});
        // The raw text is searched because a parser would make 1e+10 and 10000000000 the same
        // number. Ending the pattern with the next key rules out longer spellings, such as
        // 0.30000001 for 0.3.
        EXPECT_NE(run.out.find(std::string("{\"x1\": ") + c.text + ", \"y1\""), std::string::npos)
            << c.token << " in\n"
            << run.out;
        // Only the check for valid JSON matters here; the result is dropped.
        ParsedObject(run.out);
    }
}

TEST(Dump, StillPrintsWhatWasReadWhenALineIsFaulty) {
    const TempFolder folder;
    folder.Write("f.obj",
                 "caption Rozjazd\nline 0 0 1 1 1 black 0\nline 2 3 x 1 1 black 0\nline 5 5 5 5 5 0 0\n");
    const auto run = RunTool(folder.Path(), {"dump", "f.obj"});
    // Status 1 still comes with a full JSON object, unlike status 2 for a file that cannot be
    // opened.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "f.obj:3: line: field 3 (x2): \"x\" is not a real number\n");

    const QJsonObject dump = ParsedObject(run.out);
    const QJsonObject error = dump["error"].toObject();
    EXPECT_EQ(error.keys(), (QStringList{"detail", "line", "message"}));
    // Lines count from 1, the caption line included.
    EXPECT_EQ(error["line"].toInt(), 3);
    EXPECT_EQ(error["message"].toString(), QString::fromUtf8("Błąd składni we wczytywanym pliku w linii 3"));
    // The same text as on standard error, without the file name and line number in front.
    EXPECT_EQ(error["detail"].toString(), "line: field 3 (x2): \"x\" is not a real number");
    // The faulty line's element stays, with the fields before the fault and zeros after it.
    const QJsonArray segments = dump["segments"].toArray();
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(
        segments[1].toObject(),
        (QJsonObject{{"x1", 2}, {"y1", 3}, {"x2", 0}, {"y2", 0}, {"width", 0}, {"color", 0}, {"layer", 0}}));
}

TEST(Dump, ReadsTheVariantAskedForFromAFileOrStandardInput) {
    const std::string text =
        "monochrome\ncaption Tarcza\ncircle 0 0 1 1 black white 0\n"
        "colored\ncaption Tarcza kolorowa\ncircle 0 0 1 1 black blue 0\n";
    const TempFolder folder;
    folder.Write("f.obj", text);
    // The same text must give the same readings by file name and through "-", which stands for
    // standard input.
    for (const bool from_stdin : {false, true}) {
        const std::string file = from_stdin ? "-" : "f.obj";
        const std::string input = from_stdin ? text : "";
        // Without an option the monochrome variant is dumped.
        const QJsonObject mono = ParsedObject(RunTool(folder.Path(), {"dump", file}, input).out);
        const QJsonObject color = ParsedObject(RunTool(folder.Path(), {"dump", "--color", file}, input).out);
        EXPECT_EQ(mono["caption"].toString(), "Tarcza");
        EXPECT_EQ(mono["circles"][0]["fillColor"].toInt(), 16777215);
        EXPECT_EQ(color["caption"].toString(), "Tarcza kolorowa");
        EXPECT_EQ(color["circles"][0]["fillColor"].toInt(), 16744448);
    }
}

TEST(Dump, DecodesAWindows1250Caption) {
    const TempFolder folder;
    // In Windows-1250 the bytes B3, 8C and 9F are ł, Ś and ź. As placed here they are not valid
    // UTF-8, so they must be converted. The carriage return must not end up in the caption.
    folder.Write("f.obj", "caption S\xb3upek kilometrowy \x8c\x9f\r\n");
    const auto run = RunTool(folder.Path(), {"dump", "f.obj"});
    EXPECT_EQ(ParsedObject(run.out)["caption"].toString(), QString::fromUtf8("Słupek kilometrowy Śź"));
}

TEST(Dump, FailsWithStatusTwoAndNoJsonWhenTheFileCannotBeOpened) {
    const TempFolder folder;
    const auto run = RunTool(folder.Path(), {"dump", "missing.obj"});
    EXPECT_EQ(run.status, 2);
    // Standard output stays empty, so no half-made JSON is left for a reader.
    EXPECT_EQ(run.out, "");
    // Only the file name is looked for; the rest of the message is left open.
    EXPECT_NE(run.err.find("missing.obj"), std::string::npos);
}

}  // namespace
}  // namespace katalog

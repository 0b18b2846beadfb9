// Captions and file names are data, never markup: every SVG the tool writes parses as XML to its
// end whatever they hold, no element comes from them, and the caption reads back as its text.

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "path_text.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace katalog {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::RunTool;
using testing::TempFolder;

struct Hostile {
    std::string caption;    // bytes after "caption "
    std::string title;      // the caption as the document's title reads back
    std::string file_name;  // bytes, without ".obj"
    std::string label;      // the file name as its label reads back; empty: not compared
};

void PrintTo(const Hostile& h, std::ostream* out) { *out << ::testing::PrintToString(h.caption); }

// Control bytes a caption line can hold (a line ends at a line break, the file at Ctrl-Z), and what
// XML can make of them: it holds tab and DEL.
std::string ControlBytes(bool as_shown) {
    std::string text;
    for (int c = 0x01; c <= 0x1F; ++c) {
        if (c == '\n' || c == '\r' || c == 0x1A) continue;
        text += c == '\t' || !as_shown ? std::string(1, static_cast<char>(c)) : "\xEF\xBF\xBD";  // U+FFFD
    }
    return text + "\x7F";
}

const Hostile kHostile[] = {
    {"& < > \" ' ]]> <![CDATA[x]]>", "& < > \" ' ]]> <![CDATA[x]]>", "& < > \" ' ]]>", "& < > \" ' ]]>"},
    {"<script>alert(1)</script>", "<script>alert(1)</script>", "<script>alert(1)<\\script>",
     "<script>alert(1)<\\script>"},
    {"<!-- --> &amp; &#1; <x a='1'/>", "<!-- --> &amp; &#1; <x a='1'/>", "<!-- --> &amp;", "<!-- --> &amp;"},
    {"a" + ControlBytes(false) + "b", "a" + ControlBytes(true) + "b", "a\n\r\x1A" + ControlBytes(false) + "b",
     ""},
    {"Sygna\xb3 \xC3", "Sygnał Ă", "s\xb3up \xC3", "słup Ă"},  // Windows-1250, a lone lead byte
    {"\xEF\xBF\xBE\xEF\xBF\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBE", ""},  // U+FFFE, U+FFFF
};

struct SvgRead {
    QString error;               // empty when the document parsed to its end
    std::set<QString> elements;  // the name of every element
    std::vector<QString> titles;
    QString texts;            // every <text>, one after another
    bool unnameable = false;  // the system names no object file so
};

SvgRead ReadSvg(const fs::path& file) {
    SvgRead read;
    QXmlStreamReader xml(QByteArray::fromStdString(ReadBytes(file)));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        read.elements.insert(xml.name().toString());
        if (xml.name() == u"title") read.titles.push_back(xml.readElementText());
        if (xml.name() == u"text") read.texts += xml.readElementText();
    }
    if (xml.hasError()) read.error = xml.errorString();
    return read;
}

// The three ways the tool writes SVG, each writing out.svg from the object in objects/.
const std::vector<std::string> kCommands[] = {
    {"render", "-o", "out.svg", "objects/x.obj"},
    {"render", "--format", "svg", "--out-dir", "images", "objects"},
    {"sheet", "--cell", "600", "-o", "out.svg", "objects"},
};

// Runs `command` over one object file named `file_name` + ".obj" and gives its SVG read back.
SvgRead WriteAndRead(const std::vector<std::string>& command, const std::string& caption,
                     const std::string& file_name) {
    const TempFolder folder;
    fs::create_directory(folder.Path() / "objects");
    std::vector<std::string> args = command;
    if (args.back() != "objects") args.back() = "objects/" + file_name + ".obj";
    if (!folder.WriteIfNameable("objects/" + file_name + ".obj",
                                "caption " + caption + "\nline -2 0 2 9 1 red 0\n"))
        return SvgRead{.error = {}, .elements = {}, .titles = {}, .texts = {}, .unnameable = true};
    const auto run = RunTool(folder.Path(), args);
    EXPECT_EQ(run.status, 0) << run.err;
    const bool to_images = command[1] == "--format";
    return ReadSvg(to_images ? folder.Path() / "images" / PathOfText(file_name + ".svg")
                             : folder.Path() / "out.svg");
}

class HostileText : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileText, IsEscapedTextInEverySvg) {
    const Hostile& h = GetParam();
    for (const auto& command : kCommands) {
        SCOPED_TRACE(command[0] + " " + command[1]);
        const SvgRead clean = WriteAndRead(command, "Semafor", "semafor");
        const SvgRead read = WriteAndRead(command, h.caption, h.file_name);
        if (read.unnameable) GTEST_SKIP() << "this system names no file so";
        ASSERT_EQ(read.error, "");
        for (const QString& element : read.elements)
            EXPECT_EQ(clean.elements.count(element), 1u) << element.toStdString();
        ASSERT_FALSE(read.titles.empty());
        for (const QString& title : read.titles) EXPECT_EQ(title.toStdString(), h.title);
        if (command[0] == "sheet" && !h.label.empty()) {
            EXPECT_TRUE(read.texts.contains(QString::fromStdString(h.label))) << read.texts.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Captions, HostileText, ::testing::ValuesIn(kHostile));

}  // namespace
}  // namespace katalog

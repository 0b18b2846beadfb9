#include "reader.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cerrno>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "file_pieces.h"
#include "line_source.h"
#include "object_parser.h"
#include "temp_folder.h"

namespace katalog {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

const std::filesystem::path kSemafor = std::filesystem::path(KATALOG_TEST_DATA) / "semafor_crlf.obj";

// Every field of every element, for comparing two scenes in one assertion.
std::string Describe(const Scene& scene) {
    std::string text = "caption " + scene.ObjCaption + "\n";
    for (const TSegment& s : scene.Segments) {
        text += "line " + std::to_string(s.X1) + " " + std::to_string(s.Y1) + " " + std::to_string(s.X2) +
                " " + std::to_string(s.Y2) + " " + std::to_string(s.Width) + " " + std::to_string(s.Color) +
                " " + std::to_string(s.Layer) + "\n";
    }
    for (const TCircle& c : scene.Circles) {
        text += "circle " + std::to_string(c.X) + " " + std::to_string(c.Y) + " " + std::to_string(c.Radius) +
                " " + std::to_string(c.Width) + " " + std::to_string(c.PenColor) + " " +
                std::to_string(c.FillColor) + " " + std::to_string(c.Layer) + "\n";
    }
    for (const TPoly& p : scene.Polys) {
        text += p.Closed ? "polygon" : "polyline";
        for (const TVertex& v : p.Points) text += " " + std::to_string(v.X) + "," + std::to_string(v.Y);
        text += " " + std::to_string(p.Width) + " " + std::to_string(p.PenColor) + " " +
                std::to_string(p.FillColor) + " " + std::to_string(p.Layer) + "\n";
    }
    return text;
}

TEST(LoadObjectFile, ReadsAFileWithCrLfAndAClosingCtrlZ) {
    for (const bool want_color : {false, true}) {
        Scene scene;
        ASSERT_FALSE(LoadObjectFile(scene, kSemafor, want_color));
        EXPECT_EQ(scene.ObjCaption, "Semafor \xb9\xe6\xea");
        ASSERT_EQ(scene.Circles.size(), 2u);
        EXPECT_EQ(scene.Circles[0].Y, 7.5f);
        EXPECT_EQ(scene.Circles[1].FillColor, want_color ? 57344 : 0);
        ASSERT_EQ(scene.Polys.size(), 1u);
        EXPECT_EQ(scene.Polys[0].Layer, 0);
        EXPECT_EQ(scene.Polys[0].FillColor, 12632256);

        Scene from_text;
        ASSERT_FALSE(ReadObjectText(from_text, ReadBytes(kSemafor), want_color));
        EXPECT_EQ(Describe(scene), Describe(from_text));
    }
}

TEST(LoadObjectFile, EmptiesTheSceneThenThrowsWhenTheFileCannotBeOpened) {
    const TempFolder folder;
    Scene scene;
    ASSERT_FALSE(LoadObjectFile(scene, kSemafor, false));
    const struct {
        std::filesystem::path path;
        std::errc error;
    } cases[] = {{folder.Path() / "missing.obj", std::errc::no_such_file_or_directory},
                 {folder.Path(), std::errc::is_a_directory}};
    for (const auto& c : cases) {
        try {
            LoadObjectFile(scene, c.path, false);
            ADD_FAILURE() << "no OpenError for " << c.path;
        } catch (const OpenError& error) {
            EXPECT_EQ(error.Path(), c.path);
            EXPECT_EQ(error.Code(), c.error) << error.Code().message();
            EXPECT_NE(std::string(error.what()).find(c.path.string()), std::string::npos);
        }
        EXPECT_TRUE(scene.Circles.empty());
        EXPECT_TRUE(scene.ObjCaption.empty());
        EXPECT_THROW(CheckObjectFile(c.path, false), OpenError);
    }
}

// Lines across chunk boundaries, and one longer than a chunk, read as they do from memory.
TEST(LoadObjectFile, StreamsAFileLargerThanOneChunk) {
    std::string text = "caption duży\r\n";
    for (int i = 0; text.size() < 3 * LineSource::kDefaultChunk; ++i) {
        text += "line " + std::to_string(i) + ",5 -" + std::to_string(i % 97) + " 1e1 0 0.5 red " +
                std::to_string(i % 11) + "\n";
        text += "polygon 3 0 0 1," + std::to_string(i % 13) + " 0 0 1 0.25 black gray 0\r\n";
    }
    text += "polygon 1000000";
    for (int i = 0; i < 1000000; ++i) text += " " + std::to_string(i % 1000) + " 1";
    text += " 1 blue green 3\nline 1 2 3 x\n";
    const TempFolder folder;
    const auto path = folder.Write("big.obj", text);

    Scene loaded;
    const auto fault = LoadObjectFile(loaded, path, false);
    Scene from_text;
    const auto text_fault = ReadObjectText(from_text, text, false);
    ASSERT_TRUE(fault);
    ASSERT_TRUE(text_fault);
    EXPECT_EQ(fault->line, text_fault->line);
    EXPECT_EQ(fault->Detail(), "line: field 4 (y2): \"x\" is not a real number");
    EXPECT_EQ(loaded.Polys.back().Points.size(), 1000000u);
    EXPECT_EQ(Describe(loaded), Describe(from_text));

    const auto checked = CheckObjectFile(path, false);
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->line, fault->line);
}

TEST(CheckObjectFile, ReportsTheFaultOfTheVariantAskedFor) {
    const TempFolder folder;
    const auto path = folder.Write("variants.obj", "monochrome\nline 0\ncolored\ncircle 0 0 x\n");
    const auto mono = CheckObjectFile(path, false);
    const auto color = CheckObjectFile(path, true);
    ASSERT_TRUE(mono);
    ASSERT_TRUE(color);
    EXPECT_EQ(mono->line, 2u);
    EXPECT_EQ(color->line, 4u);
    EXPECT_FALSE(CheckObjectFile(kSemafor, true));
}

// What a line shown to a watcher added, and the line as one string: number, section, what.
std::string WhatWasSeen(const SeenLine& seen) {
    return seen.segment  ? "segment"
           : seen.circle ? "circle"
           : seen.poly   ? "poly"
                         : "ignored " + std::string(seen.text.substr(0, 12));
}
std::string SeenText(uint64_t line, Section section, const std::string& what) {
    return std::to_string(line) + " " + std::to_string(static_cast<int>(section)) + " " + what;
}

class SeenLines : public LineWatcher {
public:
    void Seen(const SeenLine& seen) override {
        lines.push_back(SeenText(seen.line, seen.section, WhatWasSeen(seen)));
    }
    std::vector<std::string> lines;
};

// Holds what its piece showed until settled, where it lets the reader place it, into `settled`;
// holds at most `most` lines, and lets go of them all beyond that.
class SeenPiece : public PieceWatcher {
public:
    SeenPiece(std::vector<std::string>& settled, size_t most) : settled_(settled), most_(most) {}
    void Seen(const SeenLine& seen) override {
        held_.push_back({seen.line, seen.section, WhatWasSeen(seen)});
        if (held_.size() > most_) complete_ = false;
    }
    bool Complete() const override { return complete_; }
    void Settle(const PiecePlace& place) override {
        for (const Held& held : held_) {
            if (const auto found = place.Of(held.line, held.section)) {
                // The number and section as the piece saw them are replaced by the true ones.
                settled_.push_back(SeenText(found->line, found->section, held.what));
            }
        }
    }

private:
    struct Held {
        uint64_t line;
        Section section;
        std::string what;
    };
    std::vector<std::string>& settled_;
    size_t most_;
    std::vector<Held> held_;
    bool complete_ = true;
};

class SeenPieces : public PieceWatchers {
public:
    explicit SeenPieces(size_t most) : most_(most) {}
    LineWatcher& Whole() override {
        ++wholes;
        return whole;
    }
    std::unique_ptr<PieceWatcher> Piece() override { return std::make_unique<SeenPiece>(settled, most_); }

    SeenLines whole;
    std::vector<std::string> settled;
    int wholes = 0;

private:
    size_t most_;
};

// Cut into pieces read side by side, a file gives the fault the read in one go gives, and shows a
// watcher the same lines with the same numbers and sections: the pieces after the first start in a
// section they cannot see, at a line that may follow a Ctrl-Z, a lone CR or a line longer than a
// piece. A piece's watcher that cannot hold its lines has the file read again in one go.
TEST(CheckObjectFile, InPiecesFindsTheSameFirstFaultAsInOneGo) {
    const std::string good = "line 1 2 3 4 0.5 red 3\r\npolygon 3 0 0 1 0 0 1 0.2 $ff 0 1\n";
    const std::string long_line = "polyline 2 0 0 1 1 " + std::string(300, '0') + "1 0 2\n";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"clean", "caption A\n" + good + good + good + good + "circle 0 0 1 0.1 0 -1 2"},
        {"fault late", good + good + good + good + good + "line 0 0 0 0 0 0 x\n" + good},
        {"fault early", "line 0\n" + good + good + good + "line 0 0 0 0 0 0 x\n"},
        {"fault only in the colour variant",
         good + "colored\n" + good + good + "circle 0 0 z 0 0 0 0\n" + good + "both\n" + good},
        {"colour section before the cut, fault after it",
         "colored\n" + good + good + good + good + "line 1\n" + good},
        {"a Ctrl-Z ends the file before the fault", good + good + "\x1a line 1\n" + good + "line x\n" + good},
        {"a lone CR and a long line",
         good + "line 1 2\r3 4 0 0 0\n" + long_line + good + good + "line 1 2 3\n"},
        {"no line end at all", long_line.substr(0, long_line.size() - 1)},
        {"empty", ""},
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        const auto path = folder.Write("pieces.obj", c.text);
        ObjectFileCheck opened_once(path);  // read for one variant, then from its start for the other
        for (const bool WantColor : {false, true}) {
            const auto whole = CheckObjectText(c.text, WantColor);
            SeenLines seen_whole;
            CheckObjectText(c.text, WantColor, seen_whole);
            const auto again = opened_once.Check(WantColor, 2);
            ASSERT_EQ(again.has_value(), whole.has_value()) << c.what;
            if (whole) {
                EXPECT_EQ(again->line, whole->line) << c.what;
            }
            for (const size_t pieces : {1, 2, 3, 4, 5, 6, 7, 9, 100000}) {
                SCOPED_TRACE(std::string(c.what) + (WantColor ? ", colour" : ", mono") + ", pieces " +
                             std::to_string(pieces));
                const auto cut = CheckObjectFile(path, WantColor, pieces);
                ASSERT_EQ(cut.has_value(), whole.has_value());
                if (whole) {
                    EXPECT_EQ(cut->line, whole->line);
                    EXPECT_EQ(cut->section, whole->section);
                    EXPECT_EQ(cut->Detail(), whole->Detail());
                }
                for (const size_t most : {size_t{1000}, size_t{1}}) {
                    SeenPieces watched(most);
                    const auto seen_cut = ObjectFileCheck(path).Check(WantColor, watched, pieces);
                    ASSERT_EQ(seen_cut.has_value(), whole.has_value());
                    if (whole) {
                        EXPECT_EQ(seen_cut->line, whole->line);
                    }
                    std::vector<std::string> seen = watched.settled;
                    seen.insert(seen.end(), watched.whole.lines.begin(), watched.whole.lines.end());
                    EXPECT_EQ(seen, seen_whole.lines) << "most " << most;
                    // Either every piece was settled or the file was read in one go, never both.
                    EXPECT_TRUE(watched.settled.empty() || watched.wholes == 0);
                }
            }
        }
    }
}

// Read in chunks of 32 bytes, a long line is held only as far as it is used: an ignored line, or
// the rest of a line after the fields it needs, streams past without growing the buffer, and the
// lines read as they do from memory, with the same numbers, CR and Ctrl-Z rules.
TEST(ParseObjectLines, HoldsALongLineOnlyAsFarAsItIsUsed) {
    constexpr size_t kChunk = 32;
    const std::string junk(5000, 'j');
    std::string endless_line;
    while (endless_line.size() < junk.size()) endless_line += "line 1 2 3 4 5 6 7";
    struct Case {
        const char* what;
        std::string text;
        size_t most_capacity;
    };
    const Case cases[] = {
        {"an ignored line", "# " + junk + "\nline 1 2 3 4 5 6 7\nline x\n", kChunk},
        {"an ignored line of NULs", std::string(5000, '\0') + "\r\ncircle 0 0 1 1 0 0 0\r\nline x", kChunk},
        {"a first token longer than any keyword", "lineline" + junk + "\nline 1 2 3 4 5 6 7\n", kChunk},
        {"a section keyword with more after it", "colored " + junk + "\nline 1 2 3 4 5 6 7\nboth\nline x\n",
         kChunk},
        {"a keyword after many CRs", std::string(5000, '\r') + "line 1 2 3 4 5 6 7\r\nline x\n", kChunk},
        {"a Ctrl-Z ends the text, the line goes on",
         "caption ab\r\x1a" + junk + "\nline 1 2 3 4 5 6 7\n\x1a\nline x", kChunk},
        {"junk after the fields", "line 1 2 3 4 5 6 7 " + junk + "\n\ncircle 1\n", kChunk},
        {"a line of lines", endless_line + "\nline 1 2 3 4 5 6 7\n", kChunk},
        {"junk after the polygon's fields", "polygon 2 0 0 1 1 0.5 red blue 3 " + junk + "\npolyline x\n",
         2 * kChunk},
        {"a count too low", "polyline 1 0 0 1 1 1.5 0 " + junk + "\n", 2 * kChunk},
        {"a negative point count", "polyline transparent " + junk + "\n", kChunk},
        {"element lines across chunks", "polygon 3 0 0 1 0 0 1 0.2 $ff 0 1\ncircle 1 2 3 4 5 6 7\n",
         2 * kChunk},
        {"a caption is held whole", "caption " + junk + "\nline x\n", 8192},
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        const auto path = folder.Write("long.obj", c.text);
        for (const bool want_color : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (want_color ? ", colour" : ", mono"));
            Scene from_text;
            const auto text_fault = ReadObjectText(from_text, c.text, want_color);
            std::error_code error;
            const int fd = OpenToRead(path, error);
            ASSERT_GE(fd, 0) << error.message();
            LineSource lines(fd, kChunk);
            Scene streamed;
            const auto fault = ParseObjectLines(lines, streamed, want_color);
            CloseFile(fd);
            EXPECT_LE(lines.Capacity(), c.most_capacity);
            ASSERT_EQ(fault.has_value(), text_fault.has_value());
            if (fault) {
                EXPECT_EQ(fault->line, text_fault->line);
                EXPECT_EQ(fault->Detail(), text_fault->Detail());
            }
            EXPECT_EQ(Describe(streamed), Describe(from_text));
        }
    }
}

#ifndef _WIN32
// A `line` line with no end (a line of lines) is faulty as soon as its seven fields are there,
// while the writer is still writing. (Should that break, the writer stops at 256 MiB, so that the
// test fails instead of hanging.)
TEST(ParseObjectLines, ReportsAnEndlessFixedFieldLineAtOnce) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    std::atomic<bool> wrote_all = false;
    std::jthread writer([fd = ends[1], &wrote_all] {
        const std::string lines = "line 1 2 3 4 5 6 7line 1 2 3 4 5 6 7";
        size_t sent = 0;
        while (sent < (size_t{256} << 20)) {
            const ssize_t got = ::send(fd, lines.data(), lines.size(), MSG_NOSIGNAL);
            if (got <= 0) break;
            sent += static_cast<size_t>(got);
        }
        wrote_all = sent >= (size_t{256} << 20);
        ::close(fd);
    });
    Scene scene;
    LineSource lines(ends[0], 16);
    const auto fault = ParseObjectLines(lines, scene, false);
    ::shutdown(ends[0], SHUT_RDWR);  // the writer's next send fails
    writer.join();
    ::close(ends[0]);
    EXPECT_FALSE(wrote_all);
    EXPECT_LE(lines.Capacity(), 32u);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->line, 1u);
    EXPECT_EQ(fault->Detail(), "line: field 7 (layer): \"7line\" is not an integer or a colour name");
}

// A read failure mid-file is a fault on the line being read; what came before stays.
TEST(ParseObjectLines, AReadFailureIsAFaultOnTheLineBeingRead) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    const std::string sent = "line 0 0 1 1 1 0 0\ncircle 0 0";
    ASSERT_EQ(::write(ends[1], sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
    ASSERT_EQ(::write(ends[0], "x", 1), 1);
    ::close(ends[1]);

    Scene scene;
    LineSource lines(ends[0]);
    const auto fault = ParseObjectLines(lines, scene, false);
    ::close(ends[0]);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->line, 2u);
    EXPECT_EQ(fault->field, 0);
    EXPECT_EQ(fault->Detail(),
              "cannot be read: " + std::error_code(ECONNRESET, std::system_category()).message());
    EXPECT_EQ(scene.Segments.size(), 1u);
    EXPECT_TRUE(scene.Circles.empty());
}

// A pipe can be read only once: opened again it gives nothing. Checked for both variants, its bytes
// are read once and kept; a regular file is read again instead.
TEST(ObjectFileCheck, ReadsAPipeOnceForBothVariants) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string text = "line 0 0 1 1 1 black 0\ncolored\nline 0 0 x\n";
    ASSERT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(ends[1]);
    const std::string pipe_path = "/dev/fd/" + std::to_string(ends[0]);
    {
        ObjectFileCheck check(pipe_path);
        EXPECT_FALSE(check.Check(false));
        const auto colour = check.Check(true);
        ASSERT_TRUE(colour);
        EXPECT_EQ(colour->line, 3u);
    }
    ::close(ends[0]);

    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(ends[1]);
    EXPECT_EQ(BytesUnlessRegular("/dev/fd/" + std::to_string(ends[0])), text);
    ::close(ends[0]);
    const TempFolder folder;
    EXPECT_EQ(BytesUnlessRegular(folder.Write("a.obj", text)), std::nullopt);
}
#endif

}  // namespace
}  // namespace katalog

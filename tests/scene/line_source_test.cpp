/*
 * Splits byte strings into lines with LineSource, once from memory and once through a file
 * descriptor, and expects the same lines from both. ReadAll drives the source until it returns
 * something other than a line and keeps the texts, their numbers and the final status. Further
 * tests cover a line much longer than the read chunk and a read that fails midway.
 */
#include "line_source.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file_pieces.h"
#include "temp_folder.h"

namespace katalog {
namespace {

using testing::TempFolder;

struct Lines {
    std::vector<std::string> texts;
    std::vector<uint64_t> numbers;
    LineSource::Status last = LineSource::Status::Line;
};

Lines ReadAll(LineSource& source) {
    Lines lines;
    std::string_view text;
    // The status that ends the loop stays in last, so a test can tell the end of input from a
    // failed read.
    while ((lines.last = source.Next(text)) == LineSource::Status::Line) {
        // Copied out of the view, so the result does not depend on how long the source keeps those
        // bytes.
        lines.texts.emplace_back(text);
        lines.numbers.push_back(source.LineNumber());
    }
    return lines;
}

// The name becomes part of the test's name, so it must be unique and made of characters a test
// name may hold.
struct LineCase {
    std::string name;
    std::string bytes;
    std::vector<std::string> texts;
};

class LineSourceSplits : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineSourceSplits, FromMemory) {
    LineSource source(GetParam().bytes);
    const Lines lines = ReadAll(source);
    EXPECT_EQ(lines.texts, GetParam().texts);
    EXPECT_EQ(lines.last, LineSource::Status::End);
    // Numbers start at 1 and have no gaps, even after a line cut short by Ctrl-Z.
    for (size_t i = 0; i < lines.numbers.size(); ++i) EXPECT_EQ(lines.numbers[i], i + 1);
}

// Chunks of one, two and three bytes cut every line end, CR LF pair and Ctrl-Z apart.
TEST_P(LineSourceSplits, FromAFileInAnyChunkSize) {
    const TempFolder folder;
    const auto path = folder.Write("lines.obj", GetParam().bytes);
    for (const size_t chunk : {size_t{1}, size_t{2}, size_t{3}, LineSource::kDefaultChunk}) {
        std::error_code error;
        // Opened anew for each chunk size, as the round before has moved the descriptor's
        // position.
        const int fd = OpenToRead(path, error);
        ASSERT_GE(fd, 0) << error.message();
        LineSource source(fd, chunk);
        const Lines lines = ReadAll(source);
        CloseFile(fd);
        EXPECT_EQ(lines.texts, GetParam().texts) << "chunk " << chunk;
        EXPECT_EQ(lines.last, LineSource::Status::End) << "chunk " << chunk;
    }
}

// CR is dropped wherever it stands. Ctrl-Z as the first byte of a line ends the input; later in a
// line it drops only the rest of that line. A CR before it counts as a byte, so "\r\x1a\nb" gives
// an empty line and then "b". The space in "\x1a b" also keeps the b from being read as part of
// the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineSourceSplits,
    ::testing::Values(LineCase{"Empty", "", {}}, LineCase{"NoFinalLineEnd", "a", {"a"}},
                      LineCase{"FinalLineEnd", "a\n", {"a"}}, LineCase{"Lf", "a\nb", {"a", "b"}},
                      LineCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      LineCase{"EmptyLinesCount", "\n\n", {"", ""}},
                      LineCase{"LoneCrDropped", "a\rb\n", {"ab"}}, LineCase{"CrBeforeCrLf", "a\r\r\n", {"a"}},
                      LineCase{"CrAlone", "\r", {""}}, LineCase{"CrAtTheEnd", "a\nb\r", {"a", "b"}},
                      LineCase{"CtrlZFirst", "\x1a", {}}, LineCase{"CtrlZEndsTheFile", "a\n\x1a\nb\n", {"a"}},
                      LineCase{"CtrlZEndsTheFileAfterCrLf", "a\r\n\x1a", {"a"}},
                      LineCase{"CtrlZEndsTheLine", "a\x1a b\nc\n", {"a", "c"}},
                      LineCase{"CtrlZBeforeCrLf", "a\x1a\r\nc", {"a", "c"}},
                      LineCase{"CrBeforeCtrlZ", "a\r\x1a b\n", {"a"}},
                      LineCase{"CtrlZAfterALoneCr", "\r\x1a\nb", {"", "b"}},
                      LineCase{"CtrlZLast", "a\nb\x1a", {"a", "b"}},
                      LineCase{"OtherControlBytesStay", "a\tb\x7f\x01\n", {"a\tb\x7f\x01"}}),
    [](const ::testing::TestParamInfo<LineCase>& test) { return test.param.name; });

TEST(LineSource, GrowsItsBufferForALineLongerThanAChunk) {
    const std::string long_line(100000, 'x');
    const TempFolder folder;
    const auto path = folder.Write("long.obj", "a\n" + long_line + "\r\nb");
    std::error_code error;
    const int fd = OpenToRead(path, error);
    ASSERT_GE(fd, 0) << error.message();
    // With chunks of 16 bytes the long line spans thousands of reads; the short lines around it
    // show that nothing is lost at either end.
    LineSource source(fd, 16);
    const Lines lines = ReadAll(source);
    CloseFile(fd);
    EXPECT_EQ(lines.texts, (std::vector<std::string>{"a", long_line, "b"}));
}

#ifndef _WIN32
// A stream socket whose peer closed with data unread reports ECONNRESET once our side has taken
// what was sent: a read failure in the middle of the input.
TEST(LineSource, ReportsAReadFailureAfterTheLinesBeforeIt) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    // The unfinished "thi" must not be handed out as a line when the read fails.
    const std::string sent = "first\nsecond\nthi";
    ASSERT_EQ(::write(ends[1], sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
    ASSERT_EQ(::write(ends[0], "x", 1), 1);  // left unread by the closing side
    ::close(ends[1]);

    // The peer is closed before the first read; were it open, the read after the last byte would
    // wait forever.
    LineSource source(ends[0], 4);
    const Lines lines = ReadAll(source);
    ::close(ends[0]);
    EXPECT_EQ(lines.texts, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(lines.last, LineSource::Status::ReadFailed);
    EXPECT_EQ(source.ReadError(), std::error_code(ECONNRESET, std::system_category()));
    std::string_view text;
    // The failure is reported once; a further call gives End.
    EXPECT_EQ(source.Next(text), LineSource::Status::End);
}
#endif

}  // namespace
}  // namespace katalog

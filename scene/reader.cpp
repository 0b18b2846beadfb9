#include "reader.h"

#include <algorithm>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "file_pieces.h"
#include "line_cuts.h"
#include "line_source.h"
#include "object_parser.h"
#include "path_text.h"

namespace katalog {

namespace {

// Keeps one element of each kind and starts it afresh for every line: the check converts every
// field exactly as a load does, while its memory stays flat however large the file.
class DiscardingSink {
public:
    static constexpr bool kKeepsCaption = false;

    TSegment& AppendSegment() { return segment_ = TSegment{}; }
    TCircle& AppendCircle() { return circle_ = TCircle{}; }
    TPoly& AppendPoly() {
        // Keep the point array's memory for the next polygon.
        std::vector<TVertex> points = std::move(poly_.Points);
        points.clear();
        poly_ = TPoly{};
        poly_.Points = std::move(points);
        return poly_;
    }
    void SetCaption(std::string_view) {}

private:
    TSegment segment_;
    TCircle circle_;
    TPoly poly_;
};

// The check's sink with the caption kept: what a search index needs of a file.
class CaptionSink : public DiscardingSink {
public:
    static constexpr bool kKeepsCaption = true;
    void SetCaption(std::string_view text) { caption.assign(text); }
    std::string caption;
};

// Keeps nothing either, and shows each line read to a watcher with the element it added.
class WatchingSink : public DiscardingSink {
public:
    explicit WatchingSink(LineWatcher& watcher) : watcher_(watcher) {}

    TSegment& AppendSegment() {
        TSegment& segment = DiscardingSink::AppendSegment();
        seen_.segment = &segment;
        return segment;
    }
    TCircle& AppendCircle() {
        TCircle& circle = DiscardingSink::AppendCircle();
        seen_.circle = &circle;
        return circle;
    }
    TPoly& AppendPoly() {
        TPoly& poly = DiscardingSink::AppendPoly();
        seen_.poly = &poly;
        return poly;
    }

    // Section lines are not shown; an ignored line added no element, so all three stay null.
    void Seen(uint64_t line, Section section, std::string_view text, Keyword keyword) {
        if (keyword != Keyword::Monochrome && keyword != Keyword::Colored && keyword != Keyword::Both) {
            seen_.line = line;
            seen_.section = section;
            seen_.text = text;
            watcher_.Seen(seen_);
        }
        seen_ = SeenLine{};
    }

private:
    LineWatcher& watcher_;
    SeenLine seen_;
};

class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& path) {
        std::error_code error;
        fd_ = OpenToRead(path, error);
        if (fd_ < 0) throw OpenError(path, error);
    }
    ~OpenFile() { CloseFile(fd_); }

    // The size of a regular file; 0 for anything else (a pipe, a device), which is read in one go.
    uint64_t RegularSize() const { return RegularFileSize(fd_).value_or(0); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Fd() const { return fd_; }

private:
    int fd_ = -1;
};

template <class Sink>
std::optional<ReadFault> ReadFile(const std::filesystem::path& path, Sink& sink, bool WantColor) {
    const OpenFile file(path);
    LineSource lines(file.Fd());
    return ParseObjectLines(lines, sink, WantColor);
}

template <class Sink>
std::optional<ReadFault> ReadText(std::string_view bytes, Sink& sink, bool WantColor) {
    LineSource lines(bytes);
    return ParseObjectLines(lines, sink, WantColor);
}

std::optional<ReadFault> CheckPiece(int fd, uint64_t begin, uint64_t end, bool WantColor) {
    LineSource lines(fd, begin, end);
    DiscardingSink sink;
    return ParseObjectLines(lines, sink, WantColor);
}

// A piece too small to be worth a thread of its own.
constexpr uint64_t kSmallestPiece = uint64_t{4} << 20;
// More readers than any machine here has cores gain nothing.
constexpr size_t kMostPieces = 64;

// Each piece after the first starts in a section it cannot know, and is read as if its lines up
// to its first section keyword were admitted. A piece clean that way is clean whatever the
// section, since lines that are not admitted cannot be faulty; and the first piece is read
// exactly as the whole file would be. So the answer is exact when every piece is clean or the
// first one is faulty; otherwise the file is read again in one go for the true first fault.
// A fault of the whole line in the first piece (memory ran out, a read failed) may be the pieces'
// own doing, as each holds a buffer: the read in one go settles that too. The pieces cover the
// file as large as it was when the check began.
std::optional<ReadFault> CheckInPieces(const OpenFile& file, bool WantColor, size_t pieces) {
    const uint64_t size = file.RegularSize();
    pieces = std::min(pieces, kMostPieces);
    const std::vector<uint64_t> cuts =
        pieces >= 2 && size > 0 ? LineAlignedCuts(file.Fd(), size, pieces) : std::vector<uint64_t>{};
    if (cuts.size() > 2) {
        std::vector<std::optional<ReadFault>> faults(cuts.size() - 1);
        bool all_started = true;
        {
            std::vector<std::jthread> readers;
            readers.reserve(cuts.size() - 2);
            for (size_t k = 1; k + 1 < cuts.size() && all_started; ++k) {
                if (cuts[k] == cuts[k + 1]) continue;  // a piece inside one long line holds no line
                try {
                    readers.emplace_back([&, k] {
                        try {
                            faults[k] = CheckPiece(file.Fd(), cuts[k], cuts[k + 1], WantColor);
                        } catch (...) {
                            faults[k] =
                                LineFault(0, Section::Both, "not read");  // settled by the read in one go
                        }
                    });
                } catch (const std::exception&) {
                    all_started = false;  // no thread or memory to spare: the read in one go settles it
                }
            }
            faults[0] = CheckPiece(file.Fd(), cuts[0], cuts[1], WantColor);
        }
        if (faults[0] && !faults[0]->keyword.empty()) return faults[0];
        const auto faulty = [](const std::optional<ReadFault>& fault) { return fault.has_value(); };
        if (all_started && std::none_of(faults.begin(), faults.end(), faulty)) return std::nullopt;
    }
    // Reading the pieces leaves the descriptor's offset unspecified: a file that was cut is read
    // again from its start by position.
    LineSource lines = cuts.empty() ? LineSource(file.Fd()) : LineSource(file.Fd(), 0, UINT64_MAX);
    DiscardingSink sink;
    return ParseObjectLines(lines, sink, WantColor);
}

}  // namespace

OpenError::OpenError(std::filesystem::path path, std::error_code code)
    : std::runtime_error("cannot open " + TextOfPath(path) + ": " + code.message()),
      path_(std::move(path)),
      code_(code) {}

std::optional<ReadFault> LoadObjectFile(Scene& scene, const std::filesystem::path& path, bool WantColor) {
    scene.Clear();
    return ReadFile(path, scene, WantColor);
}

std::optional<ReadFault> ReadObjectText(Scene& scene, std::string_view bytes, bool WantColor) {
    scene.Clear();
    return ReadText(bytes, scene, WantColor);
}

std::optional<ReadFault> LoadObjectFile(OrderedScene& scene, const std::filesystem::path& path,
                                        bool WantColor) {
    scene.Clear();
    return ReadFile(path, scene, WantColor);
}

std::optional<ReadFault> ReadObjectText(OrderedScene& scene, std::string_view bytes, bool WantColor) {
    scene.Clear();
    return ReadText(bytes, scene, WantColor);
}

std::optional<ReadFault> CheckObjectFile(const std::filesystem::path& path, bool WantColor) {
    const OpenFile file(path);
    const uint64_t pieces = std::min<uint64_t>(std::max(std::thread::hardware_concurrency(), 1u),
                                               file.RegularSize() / kSmallestPiece);
    return CheckInPieces(file, WantColor, static_cast<size_t>(std::max<uint64_t>(pieces, 1)));
}

std::optional<ReadFault> CheckObjectFile(const std::filesystem::path& path, bool WantColor, size_t pieces) {
    return CheckInPieces(OpenFile(path), WantColor, pieces);
}

std::optional<ReadFault> CheckObjectText(std::string_view bytes, bool WantColor) {
    DiscardingSink sink;
    return ReadText(bytes, sink, WantColor);
}

CaptionReading ReadObjectCaption(const std::filesystem::path& path, bool WantColor) {
    CaptionSink sink;
    std::optional<ReadFault> fault = ReadFile(path, sink, WantColor);
    return {std::move(sink.caption), std::move(fault)};
}

std::optional<ReadFault> CheckObjectFile(const std::filesystem::path& path, bool WantColor,
                                         LineWatcher& watcher) {
    WatchingSink sink(watcher);
    return ReadFile(path, sink, WantColor);
}

std::optional<ReadFault> CheckObjectText(std::string_view bytes, bool WantColor, LineWatcher& watcher) {
    WatchingSink sink(watcher);
    return ReadText(bytes, sink, WantColor);
}

}  // namespace katalog

#include "reader.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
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
    void Seen(uint64_t line, Section section, std::string_view text, Keyword keyword, std::string_view rest) {
        if (keyword != Keyword::Monochrome && keyword != Keyword::Colored && keyword != Keyword::Both) {
            seen_.line = line;
            seen_.section = section;
            seen_.text = text;
            seen_.after_fields = rest;
            watcher_.Seen(seen_);
        }
        seen_ = SeenLine{};
    }

private:
    LineWatcher& watcher_;
    SeenLine seen_;
};

// Watches a piece of a file, and notes where the piece's own sections begin.
class PieceSink : public WatchingSink {
public:
    using WatchingSink::WatchingSink;

    void SectionStarts(uint64_t line, Section section) {
        if (first_section_line == 0) first_section_line = line;
        last_section = section;
    }

    uint64_t first_section_line = 0;
    std::optional<Section> last_section;
};

class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& path) {
        std::error_code error;
        fd_ = OpenToRead(path, error);
        if (fd_ < 0) throw OpenError(path, error);
    }
    ~OpenFile() { CloseFile(fd_); }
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

// The line starts that cut the file `fd` of `size` bytes into up to `pieces` pieces; none when it
// is read in one go.
std::vector<uint64_t> PieceCuts(int fd, uint64_t size, size_t pieces) {
    pieces = std::min(pieces, kMostPieces);
    std::vector<uint64_t> cuts =
        pieces >= 2 && size > 0 ? LineAlignedCuts(fd, size, pieces) : std::vector<uint64_t>{};
    if (cuts.size() <= 2) cuts.clear();
    return cuts;
}

// Calls read(k) for every piece k between the cuts, the first on this thread and each other on a
// thread of its own. False when a thread could not be started, and the pieces after it were left.
bool ReadSideBySide(const std::vector<uint64_t>& cuts, const std::function<void(size_t)>& read) {
    bool all_started = true;
    std::vector<std::jthread> readers;
    readers.reserve(cuts.size() - 2);
    for (size_t k = 1; k + 1 < cuts.size() && all_started; ++k) {
        if (cuts[k] == cuts[k + 1]) continue;  // a piece inside one long line holds no line
        try {
            readers.emplace_back(read, k);
        } catch (const std::exception&) {
            all_started = false;  // no thread or memory to spare: the read in one go settles it
        }
    }
    read(0);
    return all_started;
}

// A fault of the whole line (memory ran out, a read failed) may be a piece's own doing, as each
// holds a buffer; a piece that could not be read at all says so the same way.
ReadFault NotRead() { return LineFault(0, Section::Both, FaultReason::ReadFailed, "not read"); }

// Each piece after the first starts in a section it cannot know, and is read as if its lines up
// to its first section keyword were admitted. A piece clean that way is clean whatever the
// section, since lines that are not admitted cannot be faulty; and the first piece is read
// exactly as the whole file would be. So the answer is exact when every piece is clean or the
// first one is faulty; otherwise the file is read again in one go for the true first fault.
// A fault of the whole line in the first piece may be the pieces' own doing: the read in one go
// settles that too. The pieces cover the file as large as it was when the check began.
bool PiecesAreExact(const std::vector<std::optional<ReadFault>>& faults, bool all_started) {
    if (faults[0] && !faults[0]->keyword.empty()) return true;
    return all_started &&
           std::none_of(faults.begin(), faults.end(),
                        [](const std::optional<ReadFault>& fault) { return fault.has_value(); });
}

// A regular file is read by position from its start, so that it can be read again (after its
// pieces, or for the other variant); anything else (a pipe, a device) from where it stands.
LineSource WholeFile(int fd, const std::optional<uint64_t>& size) {
    return size ? LineSource(fd, 0, UINT64_MAX) : LineSource(fd);
}

std::optional<ReadFault> CheckInPieces(int fd, const std::optional<uint64_t>& size, bool WantColor,
                                       size_t pieces) {
    const std::vector<uint64_t> cuts = PieceCuts(fd, size.value_or(0), pieces);
    if (!cuts.empty()) {
        std::vector<std::optional<ReadFault>> faults(cuts.size() - 1);
        const bool all_started = ReadSideBySide(cuts, [&](size_t k) {
            try {
                faults[k] = CheckPiece(fd, cuts[k], cuts[k + 1], WantColor);
            } catch (...) {
                faults[k] = NotRead();
            }
        });
        if (PiecesAreExact(faults, all_started)) return faults[0];
    }
    LineSource lines = WholeFile(fd, size);
    DiscardingSink sink;
    return ParseObjectLines(lines, sink, WantColor);
}

// The same cut with watchers: each piece shows its lines to a watcher of its own, and the
// watchers are settled in order once the answer is known to be exact (see CheckInPieces). Else,
// or when a watcher could not hold all it made of its piece, the file is read again in one go.
std::optional<ReadFault> CheckWatchedInPieces(int fd, const std::optional<uint64_t>& size, bool WantColor,
                                              size_t pieces, PieceWatchers& watchers) {
    const std::vector<uint64_t> cuts = PieceCuts(fd, size.value_or(0), pieces);
    if (!cuts.empty()) {
        const size_t count = cuts.size() - 1;
        std::vector<std::unique_ptr<PieceWatcher>> watching(count);
        for (auto& watcher : watching) watcher = watchers.Piece();
        std::vector<std::optional<ReadFault>> faults(count);
        std::vector<uint64_t> lines(count, 0);
        std::vector<uint64_t> first_section_lines(count, 0);
        std::vector<std::optional<Section>> last_sections(count);
        const bool all_started = ReadSideBySide(cuts, [&](size_t k) {
            try {
                LineSource piece(fd, cuts[k], cuts[k + 1]);
                PieceSink sink(*watching[k]);
                faults[k] = ParseObjectLines(piece, sink, WantColor);
                lines[k] = piece.LineNumber();
                first_section_lines[k] = sink.first_section_line;
                last_sections[k] = sink.last_section;
            } catch (...) {
                faults[k] = NotRead();
            }
        });
        const bool complete = std::all_of(watching.begin(), watching.end(),
                                          [](const auto& watcher) { return watcher->Complete(); });
        if (complete && PiecesAreExact(faults, all_started)) {
            uint64_t first_line = 1;
            Section section = Section::Both;
            for (size_t k = 0; k < count; ++k) {
                watching[k]->Settle(PiecePlace(first_line, first_section_lines[k], section, WantColor));
                if (faults[k]) break;  // the first piece's fault ends the file
                first_line += lines[k];
                section = last_sections[k].value_or(section);
            }
            return faults[0];
        }
    }
    LineSource lines = WholeFile(fd, size);
    WatchingSink sink(watchers.Whole());
    return ParseObjectLines(lines, sink, WantColor);
}

// As many pieces as cores, none smaller than kSmallestPiece.
size_t PiecesFor(const std::optional<uint64_t>& size) {
    const uint64_t pieces = std::min<uint64_t>(std::max(std::thread::hardware_concurrency(), 1u),
                                               size.value_or(0) / kSmallestPiece);
    return static_cast<size_t>(std::max<uint64_t>(pieces, 1));
}

}  // namespace

namespace {

// The descriptor's bytes from its offset to the end. A file too large for memory (a device
// without end) fails as one that cannot be read.
std::string ReadToEnd(int fd, const std::filesystem::path& path) try {
    std::string bytes;
    constexpr size_t kChunk = size_t{1} << 16;
    for (;;) {
        const size_t had = bytes.size();
        bytes.resize(had + kChunk);
        std::error_code error;
        const std::ptrdiff_t got = ReadPiece(fd, bytes.data() + had, kChunk, error);
        if (got < 0) throw OpenError(path, error);
        bytes.resize(had + static_cast<size_t>(got));
        if (got == 0) return bytes;
    }
} catch (const std::bad_alloc&) {
    throw OpenError(path, std::make_error_code(std::errc::not_enough_memory));
}

}  // namespace

std::optional<std::string> BytesUnlessRegular(const std::filesystem::path& path) {
    std::error_code error;
    const int fd = OpenToRead(path, error);
    if (fd < 0) throw OpenError(path, error);
    std::optional<std::string> bytes;
    try {
        if (!RegularFileSize(fd)) bytes = ReadToEnd(fd, path);
    } catch (...) {
        CloseFile(fd);
        throw;
    }
    CloseFile(fd);
    return bytes;
}

ObjectFileCheck::ObjectFileCheck(std::filesystem::path path, bool both_variants) : path_(std::move(path)) {
    std::error_code error;
    fd_ = OpenToRead(path_, error);
    if (fd_ < 0) throw OpenError(path_, error);
    size_ = RegularFileSize(fd_);
    if (size_ || !both_variants) return;
    try {
        bytes_ = ReadToEnd(fd_, path_);
    } catch (...) {
        CloseFile(fd_);
        throw;
    }
}

ObjectFileCheck::~ObjectFileCheck() { CloseFile(fd_); }

std::optional<ReadFault> ObjectFileCheck::Check(bool WantColor, size_t pieces) {
    if (bytes_) return CheckObjectText(*bytes_, WantColor);
    return CheckInPieces(fd_, size_, WantColor, pieces != 0 ? pieces : PiecesFor(size_));
}

std::optional<ReadFault> ObjectFileCheck::Check(bool WantColor, PieceWatchers& watchers, size_t pieces) {
    if (bytes_) return CheckObjectText(*bytes_, WantColor, watchers.Whole());
    return CheckWatchedInPieces(fd_, size_, WantColor, pieces != 0 ? pieces : PiecesFor(size_), watchers);
}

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
    return ObjectFileCheck(path).Check(WantColor);
}

std::optional<ReadFault> CheckObjectFile(const std::filesystem::path& path, bool WantColor, size_t pieces) {
    return ObjectFileCheck(path).Check(WantColor, pieces);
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

std::optional<ReadFault> CheckObjectText(std::string_view bytes, bool WantColor, LineWatcher& watcher) {
    WatchingSink sink(watcher);
    return ReadText(bytes, sink, WantColor);
}

}  // namespace katalog

#include "scene/reader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "scene/line_source.h"
#include "scene/object_parser.h"

namespace katalog {

namespace {

// Keeps one element of each kind and starts it afresh for every line: the check converts every
// field exactly as a load does, while its memory stays flat however large the file.
class DiscardingSink {
public:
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

class OpenFile {
public:
    explicit OpenFile(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ < 0) throw OpenError(path, std::error_code(errno, std::system_category()));
        struct stat info {};
        if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
            ::close(fd_);
            throw OpenError(path, std::error_code(EISDIR, std::system_category()));
        }
    }
    ~OpenFile() { ::close(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return fd_; }

private:
    int fd_;
};

template <class Sink>
std::optional<ReadFault> ReadFile(const std::filesystem::path& path, Sink& sink, bool WantColor) {
    const OpenFile file(path);
    LineSource lines(file.fd());
    return ParseObjectLines(lines, sink, WantColor);
}

template <class Sink>
std::optional<ReadFault> ReadText(std::string_view bytes, Sink& sink, bool WantColor) {
    LineSource lines(bytes);
    return ParseObjectLines(lines, sink, WantColor);
}

}  // namespace

OpenError::OpenError(std::filesystem::path path, std::error_code code)
    : std::runtime_error("cannot open " + path.string() + ": " + code.message()),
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

std::optional<ReadFault> CheckObjectFile(const std::filesystem::path& path, bool WantColor) {
    DiscardingSink sink;
    return ReadFile(path, sink, WantColor);
}

std::optional<ReadFault> CheckObjectText(std::string_view bytes, bool WantColor) {
    DiscardingSink sink;
    return ReadText(bytes, sink, WantColor);
}

}  // namespace katalog

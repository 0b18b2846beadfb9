#pragma once
// The object file reader. One implementation behind several entry points: a file (streamed in
// chunks, so memory follows the scene, not the file), bytes in memory, and a check that keeps
// no elements at all (the tool's `check`, which may face files of any size).
//
// The scene is emptied first, then filled line by line; the first faulty line ends the reading.
// Nothing read before the fault is undone, including the faulty line's own element with the
// fields stored before the fault. None of these functions shows anything: the caller decides
// whether a fault becomes the viewer's message box or a line of the tool's report.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "line_watch.h"
#include "ordered_scene.h"
#include "read_fault.h"
#include "scene.h"

namespace katalog {

// A file that could not be opened (a folder is not a file that can be read). `what()` is
// English; `path()` and `code()` let the window build its own Polish text.
class OpenError : public std::runtime_error {
public:
    OpenError(std::filesystem::path path, std::error_code code);
    const std::filesystem::path& Path() const { return path_; }
    std::error_code Code() const { return code_; }

private:
    std::filesystem::path path_;
    std::error_code code_;
};

// Reads the file at `path` into `scene`. Throws OpenError when it cannot be opened (the scene is
// already empty then). A read error after opening is a fault on the line being read.
std::optional<ReadFault> LoadObjectFile(Scene& scene, const std::filesystem::path& path, bool WantColor);

// Reads `bytes` as the content of an object file into `scene`.
std::optional<ReadFault> ReadObjectText(Scene& scene, std::string_view bytes, bool WantColor);

// The same two, keeping the order of the elements across kinds as well.
std::optional<ReadFault> LoadObjectFile(OrderedScene& scene, const std::filesystem::path& path,
                                        bool WantColor);
std::optional<ReadFault> ReadObjectText(OrderedScene& scene, std::string_view bytes, bool WantColor);

// The first fault of the file or bytes for one variant, keeping no elements (memory stays flat).
// A large regular file is cut at line starts into pieces read side by side, one per core.
std::optional<ReadFault> CheckObjectFile(const std::filesystem::path& path, bool WantColor);
// The same with the number of pieces chosen by the caller (1: in one go), whatever the size.
std::optional<ReadFault> CheckObjectFile(const std::filesystem::path& path, bool WantColor, size_t pieces);
std::optional<ReadFault> CheckObjectText(std::string_view bytes, bool WantColor);

// The caption a load of the file at `path` leaves in the scene (bytes, read up to the first
// fault as a load reads them), and that fault; no element is kept. Throws OpenError.
struct CaptionReading {
    std::string caption;
    std::optional<ReadFault> fault;
};
CaptionReading ReadObjectCaption(const std::filesystem::path& path, bool WantColor);

// All the bytes of `path` when it is no regular file (a pipe, a FIFO, a device): such a file can
// be read only once (opened again, a pipe gives nothing and a FIFO waits for another writer), so
// a caller that reads it for both variants reads these. Nothing for a regular file, which can be
// read again from its start. Throws OpenError, also when the bytes cannot be read.
std::optional<std::string> BytesUnlessRegular(const std::filesystem::path& path);

// One file checked for one variant and then the other through one opening: a folder of many
// small files costs one opening a file, not one a variant. Each check reads the file from its
// start; a file that is no regular one, from its bytes read once when both variants are to be
// checked, and else streamed for the one. Throws OpenError.
class ObjectFileCheck {
public:
    explicit ObjectFileCheck(std::filesystem::path path, bool both_variants = true);
    ~ObjectFileCheck();
    ObjectFileCheck(const ObjectFileCheck&) = delete;
    ObjectFileCheck& operator=(const ObjectFileCheck&) = delete;

    // As CheckObjectFile; `pieces` as chosen by the caller, 0: one per core for a large file.
    std::optional<ReadFault> Check(bool WantColor, size_t pieces = 0);
    // The same showing every line it admits and reads (see SeenLine): a file cut into pieces to a
    // watcher per piece, settled in file order once all are read, and one read in one go (a small
    // file; a fault after the first piece; a piece's watcher that let go of what it held) to
    // `watchers.Whole()` as it streams, in file order.
    std::optional<ReadFault> Check(bool WantColor, PieceWatchers& watchers, size_t pieces = 0);

private:
    std::filesystem::path path_;
    int fd_ = -1;
    std::optional<uint64_t> size_;      // of a regular file
    std::optional<std::string> bytes_;  // of any other
};

// The same for bytes, showing `watcher` every line it admits and reads, in order.
std::optional<ReadFault> CheckObjectText(std::string_view bytes, bool WantColor, LineWatcher& watcher);

}  // namespace katalog

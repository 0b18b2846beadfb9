#pragma once
// Reading files by pieces: the reader's only calls into the operating system, with a POSIX side
// (file_pieces_posix.cpp) and a Windows side (file_pieces_windows.cpp). Files and standard input
// are read as bytes everywhere: Windows' text mode would turn CR LF into LF and stop at a Ctrl-Z,
// which changes line numbers and what is read.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace katalog {

// Opens `path` for reading: a descriptor, or -1 with `error` set. A folder is refused as EISDIR.
int OpenToRead(const std::filesystem::path& path, std::error_code& error);
void CloseFile(int fd);

// The size of a regular file; nothing for anything else (a pipe, a device).
std::optional<uint64_t> RegularFileSize(int fd);

// Up to `size` bytes from the descriptor's offset: the count, 0 at the end, or -1 with `error`.
std::ptrdiff_t ReadPiece(int fd, char* buffer, size_t size, std::error_code& error);
// The same from `offset`; several threads may read one descriptor so at once. Afterwards the
// descriptor's own offset is unspecified: a caller that goes on reading reads by position too.
std::ptrdiff_t ReadPieceAt(int fd, char* buffer, size_t size, uint64_t offset, std::error_code& error);

// Makes standard input give its bytes as they are, which Windows does not by default.
void ReadStandardInputAsBytes();

}  // namespace katalog

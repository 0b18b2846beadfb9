#pragma once
// The operating system's calls behind ReplaceFileBytes (file_replace.cpp), a side per system.
// Errors are left in errno, as the C runtime leaves them, except the rename's.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace katalog::replace_calls {

// Creates the file `name` for writing, exclusively and in binary, with the permissions of any new
// file: its descriptor, or -1.
int CreateNew(const std::filesystem::path& name);

// Writes the start of `bytes`, as much as one call takes: the count written, or -1 (with EINTR
// when nothing was written and the call may be tried again).
long long WriteSome(int fd, std::string_view bytes);

// 0, or -1.
int Close(int fd);

// Renames `from` to `to`, replacing a file already at `to`.
std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to);

void Remove(const std::filesystem::path& name);

}  // namespace katalog::replace_calls

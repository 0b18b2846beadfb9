#pragma once
// Putting a written file in place: the drawing half's one call into the operating system, with a
// POSIX side and a Windows side. Free of Qt, so that a Windows build compiles and tests it too.

#include <string>
#include <string_view>
#include <system_error>

namespace katalog {

// Writes `bytes` as the file at `path` (UTF-8 text, see path_text.h) so that nothing is ever lost:
// they go to a new hidden file beside it (".NAME.XXXXXX", created exclusively, so it never meets
// another file or process), which is then renamed over `path`. A failed write leaves whatever was
// at `path` as it was and removes the hidden file; an interrupted one leaves at most the hidden
// file, never part of a file under its name. The file gets the permissions of any new file, not
// those of the file it replaces; a symbolic link at `path` is replaced by the file, and what it
// pointed to is left alone. The rename also spares the wait on the disk that ext4 puts on a file
// truncated and rewritten in place when it is closed. Returns the system's reason when the file
// cannot be written.
std::error_code ReplaceFileBytes(const std::string& path, std::string_view bytes);

}  // namespace katalog

#pragma once
// Writing a finished image. Paths are bytes as the user or the folder gave them: a name that is
// not valid UTF-8 (an object file named in Windows-1250, say) gives an image of the same bytes,
// which a round trip through QString would not.

#include <iosfwd>
#include <string>
#include <system_error>

#include <QByteArray>

namespace katalog {

// Writes `bytes` as the file at `path` so that nothing is ever lost: they go to a new hidden file
// beside it (".NAME.XXXXXX", created exclusively, so it never meets another file or process),
// which is then renamed over `path`. A failed write leaves whatever was at `path` as it was and
// removes the hidden file; an interrupted one leaves at most the hidden file, never part of an
// image under its name. The file gets the permissions of any new file (0666 less the umask), not
// those of the file it replaces; a symbolic link at `path` is replaced by the file, and what it
// pointed to is left alone. The rename also spares the wait on the disk that ext4 puts on a file
// truncated and rewritten in place when it is closed: an export run again over its own images
// waited for each one. Returns the system's reason when the file cannot be written.
std::error_code WriteFileBytes(const std::string& path, const QByteArray& bytes);

// Writes the encoded image `image` to `path`. An empty `image` is one its encoder could not make:
// encoders write into memory, and fail only when it runs out.
std::error_code WriteImageBytes(const std::string& path, const QByteArray& image);

// The same, reporting on `err` why it cannot be written: "cannot write PATH: REASON". Returns
// ExitClean or ExitFailure.
int WriteImage(const std::string& path, const QByteArray& image, std::ostream& err);

}  // namespace katalog

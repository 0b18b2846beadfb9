#pragma once
// Writing a finished image. Paths are bytes as the user or the folder gave them: a name that is
// not valid UTF-8 (an object file named in Windows-1250, say) gives an image of the same bytes,
// which a round trip through QString would not.

#include <iosfwd>
#include <string>
#include <system_error>

#include <QByteArray>

namespace katalog {

// Writes the encoded image `image` to `path` through ReplaceFileBytes (file_replace.h), which
// never loses what was there. An empty `image` is one its encoder could not make: encoders write
// into memory, and fail only when it runs out.
std::error_code WriteImageBytes(const std::string& path, const QByteArray& image);

// The same, reporting on `err` why it cannot be written: "cannot write PATH: REASON". Returns
// ExitClean or ExitFailure.
int WriteImage(const std::string& path, const QByteArray& image, std::ostream& err);

}  // namespace katalog

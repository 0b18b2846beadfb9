#pragma once
// Writing a finished file. Paths are bytes as the user or the folder gave them: a name that is
// not valid UTF-8 (an object file named in Windows-1250, say) gives an image of the same bytes,
// which a round trip through QString would not.

#include <string>

#include <QByteArray>

namespace katalog {

// Writes `bytes` as the file at `path`. A file already there is unlinked and written anew rather
// than truncated and rewritten: ext4 pushes a file rewritten in place to disk when it is closed,
// and an export run again over its own images waited on the disk for each one (here 0.7 to 2 s
// for 500 images, against 0.55 s). Returns false when the file cannot be written.
bool WriteFileBytes(const std::string& path, const QByteArray& bytes);

}  // namespace katalog

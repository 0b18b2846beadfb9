#pragma once
// The fuzz input as a file the reader's line source can stream: open for reading from its start,
// gone once closed (CloseFile). A side per system: a memory file on Linux, a temporary file that
// Windows deletes at its close there (the drawing tests replay the findings on both).

#include <string_view>

namespace katalog::fuzzing {

// A descriptor, or -1 when the system refuses.
int MemoryFile(std::string_view bytes);

}  // namespace katalog::fuzzing

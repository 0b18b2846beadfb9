#pragma once
// A large object file that reads like a catalogue: object after object, each with a caption and
// segments, circles, polygons and polylines in the shared part and in each variant, colours
// given by name, in decimal and in hex, reals written with "." and now and then with ",".
// Always the same bytes for the same size.

#include <cstdint>
#include <filesystem>

namespace katalog::bench {

// Writes at least `bytes` bytes (whole objects) to `path`. Throws std::runtime_error on failure.
void WriteBigObjectFile(const std::filesystem::path& path, uint64_t bytes);

}  // namespace katalog::bench

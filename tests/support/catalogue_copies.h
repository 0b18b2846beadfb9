#pragma once
// A catalogue of many small objects for the benchmarks: the files of a real catalogue copied over
// and over under new names, so the objects are as varied and as small as real ones.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "object_files.h"

namespace katalog::testing {

// Copies the object files of `catalogue` round-robin into `into` until it holds `objects`, named
// "K-NAME" for the K-th copy of NAME.
inline void CopyCatalogue(const std::filesystem::path& catalogue, const std::filesystem::path& into,
                          int objects) {
    const std::vector<std::string> names = ListObjectFiles(catalogue);
    if (names.empty()) throw std::runtime_error("no object files in " + catalogue.string());
    std::filesystem::create_directories(into);
    for (int k = 0; k < objects; ++k) {
        const std::string& name = names[static_cast<size_t>(k) % names.size()];
        std::filesystem::copy_file(catalogue / name, into / (std::to_string(k) + "-" + name));
    }
}

}  // namespace katalog::testing

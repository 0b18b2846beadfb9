#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end
// (names that are not valid UTF-8 too). The one scratch folder of the tests and the benchmarks.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "path_text.h"

namespace katalog::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = temp / ("katalog-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(path_)) return;  // false: the name was taken
        }
        throw std::runtime_error("cannot make a test folder in " + temp.string());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes `bytes` to the file `name` (UTF-8) in the folder and gives its path.
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const {
        const std::filesystem::path file = path_ / PathOfText(name);
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + file.string());
        return file;
    }

    // As Write, but gives nothing where the system allows no such name: Windows takes no control
    // characters, none of <>:"|?* and nothing that is not UTF-8.
    std::optional<std::filesystem::path> WriteIfNameable(std::string_view name,
                                                         std::string_view bytes) const {
        try {
            return Write(name, bytes);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

private:
    std::filesystem::path path_;
};

// The whole file as bytes.
inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in `folder`, as text (path_text.h), sorted.
inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(TextOfPath(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace katalog::testing

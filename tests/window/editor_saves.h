#pragma once
// The ways editors save a file, and the waits of the tests that watch for saves. Each save lets
// the event loop run between its steps, so that the watch sees every step as it happens.

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <QCoreApplication>

#include "file_watch.h"

namespace katalog::testing {

// Long enough for a loaded machine; a passing test never waits this long.
inline constexpr int kPatienceMs = 10000;
// Long past the settling time: a report that has not come by then is not coming.
inline constexpr int kQuietMs = 3 * FileWatch::kSettleMilliseconds;

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << file;
}

// One write over the old contents.
inline void SaveInPlace(const std::filesystem::path& file, std::string_view bytes) {
    WriteBytes(file, bytes);
}

// Emptied, then written a line at a time with a flush after each: one save, many writes.
inline void SaveLineByLine(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t newline = bytes.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? bytes.size() : newline + 1;
        out.write(bytes.data() + start, static_cast<std::streamsize>(end - start));
        out.flush();
        QCoreApplication::processEvents();
        start = end;
    }
    ASSERT_TRUE(out.good()) << file;
}

// Written beside it under another name, then renamed over it.
inline void SaveByRename(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    WriteBytes(temporary, bytes);
    QCoreApplication::processEvents();
    std::filesystem::rename(temporary, file);
}

// Removed, then made anew.
inline void SaveByRemoving(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::remove(file);
    QCoreApplication::processEvents();
    WriteBytes(file, bytes);
}

struct EditorSave {
    const char* name;
    void (*save)(const std::filesystem::path& file, std::string_view bytes);
};

inline constexpr EditorSave kEditorSaves[] = {
    {"InPlace", SaveInPlace},
    {"LineByLine", SaveLineByLine},
    {"ByRename", SaveByRename},
    {"ByRemoving", SaveByRemoving},
};

inline void PrintTo(const EditorSave& save, std::ostream* out) { *out << save.name; }

inline std::string SaveName(const ::testing::TestParamInfo<EditorSave>& info) { return info.param.name; }

}  // namespace katalog::testing

// The bundled catalogue: every object reads cleanly in both variants, and it shows what the
// format offers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "caption_text.h"
#include "object_files.h"
#include "reader.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace katalog {
namespace {

using testing::ReadBytes;

// Checks the folder that KATALOG_CATALOGUE names in three ways: each listed object is loaded once
// per variant, the tool's check command is run over the whole folder, and the raw bytes of each
// file are tested for valid UTF-8.
const std::filesystem::path kCatalogue = KATALOG_CATALOGUE;

TEST(Catalogue, EveryObjectReadsCleanlyInBothVariants) {
    const std::vector<std::string> names = ListObjectFiles(kCatalogue);
    // Without this floor an empty listing would skip the loop and pass.
    EXPECT_GE(names.size(), 12u);
    for (const std::string& name : names) {
        for (const bool WantColor : {false, true}) {
            Scene scene;
            const auto fault = LoadObjectFile(scene, kCatalogue / name, WantColor);
            // The streamed message is evaluated only when the expectation fails, so fault is
            // dereferenced only when it holds a value.
            EXPECT_FALSE(fault) << name << ":" << fault->line << ": " << fault->Detail();
            EXPECT_FALSE(scene.ObjCaption.empty()) << name;
            EXPECT_FALSE(scene.Segments.empty() && scene.Circles.empty() && scene.Polys.empty()) << name;
        }
    }
}

TEST(Catalogue, ChecksCleanWithTheTool) {
    // Running from the parent folder keeps the argument relative, which requires the folder itself
    // to be called "catalogue".
    const auto run = testing::RunTool(kCatalogue.parent_path(), {"check", "catalogue"});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST(Catalogue, KeepsExactlyOneFileInWindows1250) {
    const std::vector<std::string> names = ListObjectFiles(kCatalogue);
    const auto not_utf8 = std::count_if(names.begin(), names.end(), [](const std::string& name) {
        return !IsValidUtf8(ReadBytes(kCatalogue / name));
    });
    EXPECT_EQ(not_utf8, 1);
}

}  // namespace
}  // namespace katalog

// Which folder the list shows first, and what a path given to the viewer opens.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "start_folder.h"
#include "temp_folder.h"

namespace katalog::testing {
namespace {

namespace fs = std::filesystem;

// catalogue/ holds an object file and files that are none; empty/ holds no object file;
// remembered/ is a catalogue the viewer showed before.
class StartFolderTest : public ::testing::Test {
protected:
    StartFolderTest() {
        for (const char* folder : {"catalogue", "empty", "remembered"})
            fs::create_directory(root_.Path() / folder);
        root_.Write("catalogue/a.obj", "caption A\n");
        root_.Write("catalogue/notes.txt", "");
        root_.Write("catalogue/.hidden.obj", "");
        root_.Write("empty/notes.txt", "");
        root_.Write("remembered/b.obj", "caption B\n");
        // Windows builds of the C++ library make no links.
        std::error_code no_link;
        fs::create_symlink("../remembered/b.obj", At("catalogue/link.obj"), no_link);
        linked_ = !no_link;
    }

    fs::path At(const std::string& relative) const { return root_.Path() / relative; }

    TempFolder root_;
    bool linked_ = false;
};

TEST_F(StartFolderTest, WithoutAnArgument) {
    const struct {
        const char* working_directory;
        std::optional<std::string> remembered;
        const char* shown;
    } cases[] = {
        {"catalogue", "remembered", "catalogue"},  // the working directory holds object files
        {"empty", "remembered", "remembered"},
        {"empty", std::nullopt, "empty"},
        {"empty", "gone", "empty"},             // a remembered folder that is no more
        {"empty", "catalogue/a.obj", "empty"},  // nor is a file a folder
    };
    for (const auto& [working_directory, remembered, shown] : cases) {
        const std::optional<fs::path> memory = remembered ? std::optional(At(*remembered)) : std::nullopt;
        const StartFolder start = ChooseStartFolder(std::nullopt, At(working_directory), memory);
        EXPECT_EQ(start.target, (CatalogueTarget{At(shown), std::nullopt}))
            << working_directory << " " << remembered.value_or("-");
        EXPECT_FALSE(start.fault.has_value()) << working_directory;
    }
}

// The sample that comes with the program is the last resort before an empty working directory.
TEST_F(StartFolderTest, TheSampleCatalogueWhenNothingElseHasObjects) {
    const struct {
        const char* working_directory;
        std::optional<std::string> remembered;
        std::optional<std::string> sample;
        const char* shown;
    } cases[] = {
        {"empty", std::nullopt, "sample", "sample"},     {"empty", "gone", "sample", "sample"},
        {"empty", "remembered", "sample", "remembered"}, {"catalogue", std::nullopt, "sample", "catalogue"},
        {"empty", std::nullopt, "gone", "empty"},  // a build or an installation without it
    };
    fs::create_directory(At("sample"));
    root_.Write("sample/s.obj", "caption S\n");
    const auto at = [&](const std::optional<std::string>& relative) {
        return relative ? std::optional(At(*relative)) : std::nullopt;
    };
    for (const auto& [working_directory, remembered, sample, shown] : cases) {
        const StartFolder start =
            ChooseStartFolder(std::nullopt, At(working_directory), at(remembered), at(sample));
        EXPECT_EQ(start.target, (CatalogueTarget{At(shown), std::nullopt}))
            << working_directory << " " << remembered.value_or("-") << " " << sample.value_or("-");
    }
}

TEST_F(StartFolderTest, AnArgumentThatOpensSomething) {
    const struct {
        fs::path argument;
        const char* folder;
        std::optional<std::string> file;
    } cases[] = {
        {At("remembered"), "remembered", std::nullopt},
        {"../remembered", "remembered", std::nullopt},  // relative to the working directory
        {".", "empty", std::nullopt},
        {At("remembered") / "./", "remembered", std::nullopt},
        {At("catalogue/a.obj"), "catalogue", "a.obj"},
        {"../catalogue/a.obj", "catalogue", "a.obj"},
        // A link opens in the folder it was chosen in, not in the one it points to.
        {At("catalogue/link.obj"), "catalogue", "link.obj"},
    };
    for (const auto& [argument, folder, file] : cases) {
        if (argument.filename() == "link.obj" && !linked_) continue;
        const StartFolder start = ChooseStartFolder(argument, At("empty"), At("remembered"));
        const std::optional<fs::path> name = file ? std::optional<fs::path>(*file) : std::nullopt;
        EXPECT_EQ(start.target, (CatalogueTarget{At(folder), name})) << argument;
        EXPECT_FALSE(start.fault.has_value()) << argument;
    }
}

// The fault names the path as given, made absolute; the list falls back to the rule without one.
TEST_F(StartFolderTest, AnArgumentThatOpensNothingIsAFaultAndFallsBack) {
    const struct {
        const char* argument;
        // The system's reason; none: the path is there, but no folder or object file. Windows
        // finds no path through a file where POSIX finds no folder.
        std::vector<std::errc> errors;
    } cases[] = {
        {"missing", {std::errc::no_such_file_or_directory}},
        {"catalogue/a.obj/inside", {std::errc::not_a_directory, std::errc::no_such_file_or_directory}},
        {"catalogue/notes.txt", {}},
        {"catalogue/.hidden.obj", {}},
    };
    for (const auto& [argument, errors] : cases) {
        const StartFolder start = ChooseStartFolder(fs::path(argument), root_.Path(), At("remembered"));
        ASSERT_TRUE(start.fault.has_value()) << argument;
        EXPECT_EQ(start.fault->path, At(argument));
        const std::error_code code = start.fault->code;
        if (errors.empty())
            EXPECT_FALSE(code) << argument << ": " << code.message();
        else
            EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](std::errc e) { return code == e; }))
                << argument << ": " << code.message();
        EXPECT_EQ(start.target, (CatalogueTarget{At("remembered"), std::nullopt})) << argument;
    }
}

}  // namespace
}  // namespace katalog::testing

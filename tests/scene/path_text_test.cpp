#include "path_text.h"

#include <string>

#include <gtest/gtest.h>

namespace katalog {
namespace {

TEST(JoinedPath, UsesTheSeparatorTheFolderWasTypedWith) {
    const struct {
        const char* folder;
        const char* joined;
    } cases[] = {
        {"", "a.obj"},
        {"plans", "plans/a.obj"},
        {"plans/", "plans/a.obj"},
        {"/", "/a.obj"},
        {"./plans/old", "./plans/old/a.obj"},
#ifdef _WIN32
        {"C:\\plans", "C:\\plans\\a.obj"},
        {"C:\\plans\\", "C:\\plans\\a.obj"},
        {"C:/plans\\old", "C:/plans\\old\\a.obj"},
        {"C:", "C:a.obj"},  // the drive's current folder
#else
        {"back\\slash", "back\\slash/a.obj"},  // a backslash is part of a Linux name
#endif
    };
    for (const auto& c : cases) EXPECT_EQ(JoinedPath(c.folder, "a.obj"), c.joined) << c.folder;
}

// Text to path and back loses nothing: on Linux the bytes, whatever they are; on Windows every
// character, those outside the ANSI code page too.
TEST(PathText, RoundTripsWithoutLoss) {
    for (const std::string text :
         {"plain.obj", "\xc5\xbc\xc3\xb3\xc5\x82w.obj", "\xe5\x9b\xb3\xe5\xbd\xa2.obj", "dir/\xce\xa9.obj"}) {
        EXPECT_EQ(TextOfPath(PathOfText(text)), text);
    }
#ifndef _WIN32
    EXPECT_EQ(PathOfText("sygna\xb3.obj").native(), "sygna\xb3.obj");
#else
    EXPECT_EQ(PathOfText("\xce\xa9.obj").native(), L"\u03a9.obj");
#endif
}

}  // namespace
}  // namespace katalog

#pragma once
// Paths as text. Every path and name the programs handle is UTF-8 text (on Linux and the like,
// the bytes the system gives, whatever they are). A path made from a plain std::string would be
// read in the ANSI code page on Windows and lose what that cannot hold, so paths are made from
// text and turned into text only here.

#include <filesystem>
#include <string>
#include <string_view>

namespace katalog {

std::filesystem::path PathOfText(std::string_view text);
std::string TextOfPath(const std::filesystem::path& path);

// `name` in the folder `folder`, both as typed or listed, joined with the folder's own
// separator, so that what is printed reads as the user wrote the folder: "C:\plans\a.obj",
// "plans/a.obj".
std::string JoinedPath(std::string_view folder, std::string_view name);

}  // namespace katalog

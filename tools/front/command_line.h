#pragma once
// The command line and the standard streams as the front sees them on every system: arguments
// as UTF-8 text, and output as the very bytes written. One side for POSIX, one for Windows.

#include <string>
#include <vector>

namespace katalog {

// The command line, the program's name first, as UTF-8. Windows hands `main` its arguments in the
// ANSI code page, which loses what that cannot hold; its side reads the UTF-16 command line.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Makes a Windows console show UTF-8, and keeps the runtime from turning LF into CR LF, so that
// a pipe or a file gets the same bytes on every system.
void PrepareStandardStreams();

}  // namespace katalog

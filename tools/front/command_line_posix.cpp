/*
 * Passes the arguments on unchanged; the streams need no preparation here.
 */
#include "command_line.h"

namespace katalog {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void PrepareStandardStreams() {}

}  // namespace katalog

// Stands in for the drawing half when the front's start of it is tested: prints the arguments it
// was given, one a line in brackets, as the front reads its own, and ends with status 7.

#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"

int main(int argc, char** argv) {
    katalog::PrepareStandardStreams();
    const std::vector<std::string> arguments = katalog::CommandLineArguments(argc, argv);
    for (std::size_t i = 1; i < arguments.size(); ++i) std::cout << '[' << arguments[i] << "]\n";
    return 7;
}

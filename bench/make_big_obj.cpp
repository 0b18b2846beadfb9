// make-big-obj PATH [MEGABYTES]: writes a catalogue-like object file of about MEGABYTES
// (default 100) for timing the reader against other programs on the same bytes.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "big_object_file.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: make-big-obj PATH [MEGABYTES]\n");
        return 2;
    }
    try {
        const unsigned long megabytes = argc == 3 ? std::stoul(argv[2]) : 100;
        katalog::bench::WriteBigObjectFile(argv[1], uint64_t{megabytes} * 1000 * 1000);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-big-obj: %s\n", error.what());
        return 2;
    }
    return 0;
}

// The reader over arbitrary bytes, both entry points.
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!katalog::fuzzing::ReadInput(data, size)) __builtin_trap();
    return 0;
}

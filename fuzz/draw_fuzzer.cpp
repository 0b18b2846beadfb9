// Reader + Redraw onto the 600 x 600 surface, the view taken from the input. Run with -timeout
// so that a slow draw is a finding too.
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One surface for the whole run, as the viewer keeps one: allocating 1.4 MB per input would
    // cost more than most drawings.
    static QImage surface(katalog::kSurfaceSize, katalog::kSurfaceSize, QImage::Format_RGB32);
    static QImage again(katalog::kSurfaceSize, katalog::kSurfaceSize, QImage::Format_RGB32);
    if (!katalog::fuzzing::DrawInput(data, size, surface, again)) __builtin_trap();
    return 0;
}

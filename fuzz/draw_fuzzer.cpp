// Reader + Redraw onto the 600 x 600 surface. The first bytes choose the view (zoom position,
// shift, track layout, variant); the rest is the file. Run with -timeout so a slow draw is a finding.
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <string_view>

#include "drawing/redraw.h"
#include "scene/reader.h"

namespace {
constexpr size_t HeaderSize = 7;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < HeaderSize) return 0;
    katalog::View view;
    view.Scale = katalog::ScaleForPosition(data[0] % (katalog::MaxZoomPosition + 1));
    float shift;
    std::memcpy(&shift, data + 1, sizeof shift);
    // The shift field only ever holds a finite single.
    view.Shift = std::isfinite(shift) ? shift : 0.0f;
    view.TrackLayout = static_cast<int8_t>(data[5]) % 10;
    const bool wantColor = (data[6] & 1) != 0;

    katalog::Scene scene;
    (void)katalog::ReadObjectText(
        scene, std::string_view(reinterpret_cast<const char*>(data) + HeaderSize, size - HeaderSize),
        wantColor);
    (void)katalog::RenderSurface(scene, view);
    return 0;
}

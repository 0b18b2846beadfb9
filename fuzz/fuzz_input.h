#pragma once
// How the fuzz targets read their input, shared with the test that replays every finding kept in
// tests/data/fuzz/ ("read-*" and "draw-*" files, named after their target).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <QImage>
#include <QPainter>

#include "drawing/redraw.h"
#include "scene/reader.h"

namespace katalog::fuzzing {

// First byte: the variant; the rest: the file. The keeping and the checking reader are one
// parser, so they must agree on the first fault.
inline bool ReadInput(const uint8_t* data, size_t size) {
    if (size == 0) return true;
    const bool wantColor = (data[0] & 1) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Scene scene;
    const auto fault = ReadObjectText(scene, text, wantColor);
    const auto checked = CheckObjectText(text, wantColor);
    if (fault.has_value() != checked.has_value()) return false;
    if (fault && (fault->line != checked->line || fault->Detail() != checked->Detail())) return false;
    return true;
}

// Seven header bytes: zoom position, shift (a single's bytes), track layout, variant; then the
// file, read and drawn onto `surface`.
inline void DrawInput(const uint8_t* data, size_t size, QImage& surface) {
    constexpr size_t HeaderSize = 7;
    if (size < HeaderSize) return;
    View view;
    view.Scale = ScaleForPosition(data[0] % (MaxZoomPosition + 1));
    float shift;
    std::memcpy(&shift, data + 1, sizeof shift);
    view.Shift = std::isfinite(shift) ? shift : 0.0f;  // the shift field only holds finite singles
    view.TrackLayout = static_cast<int8_t>(data[5]) % 10;
    const bool wantColor = (data[6] & 1) != 0;
    Scene scene;
    (void)ReadObjectText(
        scene, std::string_view(reinterpret_cast<const char*>(data) + HeaderSize, size - HeaderSize),
        wantColor);
    QPainter painter(&surface);
    Canvas canvas(painter);
    (void)Redraw(canvas, scene, view);
}

}  // namespace katalog::fuzzing

#pragma once
// The view's fixed geometry, each fact stated once: the surface, the world point at its centre,
// how wide pens draw, which layers are drawn, the track-guide layouts and the zoom. Plain numbers
// with no Qt, so that the tool's front reads its options by them without linking Qt.

#include <cstdint>

namespace katalog {

// The surface's side, in pixels at device pixel ratio 1.
inline constexpr int kSurfaceSize = 600;

// The world point drawn at the surface's centre is (-Shift, kCentreWorldY).
inline constexpr double kCentreWorldY = 5;

// A pen of width w draws w * kPenWidthFactor world units wide.
inline constexpr double kPenWidthFactor = 0.2;

// Elements on other layers are read and kept, but never drawn.
inline constexpr int32_t kFirstDrawnLayer = 0;
inline constexpr int32_t kLastDrawnLayer = 10;
constexpr bool IsDrawnLayer(int32_t layer) { return layer >= kFirstDrawnLayer && layer <= kLastDrawnLayer; }

// Track-guide layouts are numbered 0 to kTrackLayoutCount - 1; any other number draws none.
// (Their drop-down texts are the window's: window/track_layout_names.h.)
inline constexpr int kTrackLayoutCount = 8;

// The zoom slider's positions run from 0 to kMaxZoomPosition.
inline constexpr int kMaxZoomPosition = 40;
inline constexpr int kDefaultZoomPosition = 13;

// The scale, in pixels per world unit, at a zoom position: (position + 1)^2 formed as an integer,
// times 0.1, stored as a single.
constexpr float ScaleForPosition(int position) {
    const int steps = (position + 1) * (position + 1);
    return static_cast<float>(static_cast<double>(steps) * 0.1);
}

// The scale a view starts with (19.6).
inline constexpr float kDefaultScale = ScaleForPosition(kDefaultZoomPosition);

}  // namespace katalog

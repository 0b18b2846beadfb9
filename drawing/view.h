#pragma once
// How world units land on the 600 x 600 surface: one zoom, one horizontal shift, the world point
// (-Shift, 5) at the surface's centre. Sums and products are formed in double from the single
// inputs and rounded half to even; results stay doubles, so no file value can overflow them.

#include <cstdint>

namespace katalog {

struct View {
    float Scale = 19.6f;       // pixels per world unit
    float Shift = 0.0f;        // world units added to every object x
    int32_t TrackLayout = 0;   // guide layout index; -1 or any unknown index draws none
};

inline constexpr int SurfaceSize = 600;
inline constexpr int DefaultZoomPosition = 13;
inline constexpr int MaxZoomPosition = 40;

// (position + 1)^2 formed as an integer, times 0.1, stored as a single.
float ScaleForPosition(int position);

// Nearest integer, ties to the even neighbour.
double RoundHalfEven(double value);

double ToPixelX(const View& view, double x);       // 300 + Round((x + Shift) * Scale)
double ToPixelY(const View& view, double y);       // 300 - Round((y - 5) * Scale)
double PixelPenWidth(const View& view, double w);  // Round(w * Scale * 0.2)

}  // namespace katalog

namespace katalog {

// The world point a surface pixel shows: the mapping above undone, without its rounding.
double ToWorldX(const View& view, double px);  // (px - 300) / Scale - Shift
double ToWorldY(const View& view, double py);  // 5 - (py - 300) / Scale

}  // namespace katalog

#pragma once
// How world units land on the 600 x 600 surface: one zoom, one horizontal shift, the world point
// (-Shift, kCentreWorldY) at the surface's centre (the numbers are in view_geometry.h). Sums and
// products are formed in double from the single inputs and rounded half to even; results stay
// doubles, so no file value can overflow them.
//
// On a screen of device pixel ratio k the surface is drawn in device pixels, never stretched:
// Scale is multiplied by k, and the centre is Round(300 k) pixels from the top left, the surface
// twice that wide, so the centre stays a whole pixel (k = 1.25: 375 and 750). At k = 1 this is
// the classic 600 x 600 image exactly.

#include <cstdint>

#include "view_geometry.h"

namespace katalog {

struct View {
    float Scale = kDefaultScale;  // pixels per world unit
    float Shift = 0.0f;           // world units added to every object x
    int32_t TrackLayout = 0;      // guide layout index; -1 or any unknown index draws none
    double Ratio = 1;             // device pixels per pixel of the 600 x 600 surface
};

// Nearest integer, ties to the even neighbour.
double RoundHalfEven(double value);

int CentrePixel(const View& view);     // Round(300 * Ratio)
int SurfacePixels(const View& view);   // the side: 2 * CentrePixel
double DeviceScale(const View& view);  // device pixels per world unit: Scale * Ratio

// With S = DeviceScale and C = CentrePixel (Scale and 300 at ratio 1):
double ToPixelX(const View& view, double x);       // C + Round((x + Shift) * S)
double ToPixelY(const View& view, double y);       // C - Round((y - kCentreWorldY) * S)
double PixelPenWidth(const View& view, double w);  // Round(w * S * kPenWidthFactor)

// The world point under a point of the 600 x 600 surface (in pixels at ratio 1, as a widget
// reports positions): the mapping above undone, without its rounding.
double ToWorldX(const View& view, double px);  // (px * Ratio - C) / S - Shift
double ToWorldY(const View& view, double py);  // kCentreWorldY - (py * Ratio - C) / S

}  // namespace katalog

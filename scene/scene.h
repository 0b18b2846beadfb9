#pragma once
// The objects of the object file loaded last. Plain records in growable arrays: a new element
// starts zero-filled and is filled field by field, so an element whose line turned out faulty
// keeps the fields read before the fault and zeros in the rest.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace katalog {

struct TVertex {
    float X = 0;
    float Y = 0;
    friend bool operator==(const TVertex&, const TVertex&) = default;
};

struct TSegment {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    float Width = 0;
    int32_t Color = 0;
    int32_t Layer = 0;
    friend bool operator==(const TSegment&, const TSegment&) = default;
};

struct TCircle {
    float X = 0, Y = 0;
    float Radius = 0;
    float Width = 0;
    int32_t PenColor = 0;
    int32_t FillColor = 0;  // -1: not filled
    int32_t Layer = 0;
    friend bool operator==(const TCircle&, const TCircle&) = default;
};

// A polygon (Closed, fillable) or a polyline (open; FillColor stays 0).
struct TPoly {
    std::vector<TVertex> Points;
    float Width = 0;
    int32_t PenColor = 0;
    int32_t FillColor = 0;
    bool Closed = false;
    int32_t Layer = 0;
    friend bool operator==(const TPoly&, const TPoly&) = default;
};

struct Scene {
    std::vector<TSegment> Segments;
    std::vector<TCircle> Circles;
    std::vector<TPoly> Polys;
    std::string ObjCaption;  // bytes as written in the file; see caption_text.h for display

    void Clear();
    TSegment& AppendSegment() { return Segments.emplace_back(); }
    TCircle& AppendCircle() { return Circles.emplace_back(); }
    TPoly& AppendPoly() { return Polys.emplace_back(); }
    void SetCaption(std::string_view text) { ObjCaption.assign(text); }
};

}  // namespace katalog

#include "object_text.h"

#include <cstdint>
#include <cstdio>

#include "json_text.h"
#include "tokens.h"

namespace katalog {

namespace {

void Real(std::string& text, float value) {
    text += ' ';
    AppendJsonReal(text, value == 0 ? 0.0f : value);  // -0 reads as the same zero
}

void Integer(std::string& text, int32_t value) {
    text += ' ';
    text += std::to_string(value);
}

// A colour by its name, else as 0x and six hexadecimal digits (RRGGBB read backwards: the value
// is 0x00BBGGRR), or eight for a value outside the colours, which reads back as the same pattern.
void Colour(std::string& text, int32_t value) {
    text += ' ';
    if (const ColorName* color = ColorNameOf(value)) {
        text += color->name;
        return;
    }
    const auto bits = static_cast<uint32_t>(value);
    char hex[12];
    std::snprintf(hex, sizeof hex, bits <= 0xFFFFFFu ? "0x%06X" : "0x%08X", bits);
    text += hex;
}

}  // namespace

void AppendElementText(std::string& text, const TSegment& segment) {
    text += "line";
    for (const float value : {segment.X1, segment.Y1, segment.X2, segment.Y2, segment.Width})
        Real(text, value);
    Colour(text, segment.Color);
    Integer(text, segment.Layer);
}

void AppendElementText(std::string& text, const TCircle& circle) {
    text += "circle";
    for (const float value : {circle.X, circle.Y, circle.Radius, circle.Width}) Real(text, value);
    Colour(text, circle.PenColor);
    Colour(text, circle.FillColor);
    Integer(text, circle.Layer);
}

void AppendElementText(std::string& text, const TPoly& poly) {
    text += poly.Closed ? "polygon " : "polyline ";
    text += std::to_string(poly.Points.size());
    for (const TVertex& vertex : poly.Points) {
        Real(text, vertex.X);
        Real(text, vertex.Y);
    }
    Real(text, poly.Width);
    Colour(text, poly.PenColor);
    if (poly.Closed) Colour(text, poly.FillColor);
    Integer(text, poly.Layer);
}

void AppendElementText(std::string& text, const Scene& scene, ElementRef element) {
    switch (element.kind) {
        case ElementKind::Segment:
            return AppendElementText(text, scene.Segments[element.index]);
        case ElementKind::Circle:
            return AppendElementText(text, scene.Circles[element.index]);
        case ElementKind::Poly:
            return AppendElementText(text, scene.Polys[element.index]);
    }
}

void AppendCaptionText(std::string& text, const std::string& caption) {
    text += "caption ";
    text += caption;
}

}  // namespace katalog

#include "object_text.h"

#include "json_text.h"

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

}  // namespace

void AppendElementText(std::string& text, const TSegment& segment) {
    text += "line";
    for (const float value : {segment.X1, segment.Y1, segment.X2, segment.Y2, segment.Width})
        Real(text, value);
    Integer(text, segment.Color);
    Integer(text, segment.Layer);
}

void AppendElementText(std::string& text, const TCircle& circle) {
    text += "circle";
    for (const float value : {circle.X, circle.Y, circle.Radius, circle.Width}) Real(text, value);
    Integer(text, circle.PenColor);
    Integer(text, circle.FillColor);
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
    Integer(text, poly.PenColor);
    if (poly.Closed) Integer(text, poly.FillColor);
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

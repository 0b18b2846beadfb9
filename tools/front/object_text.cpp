#include "object_text.h"

#include "json_text.h"
#include "object_format.h"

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

template <class Element, size_t N>
void AppendFields(std::string& text, const Element& element, const Field<Element> (&fields)[N]) {
    for (const Field<Element>& field : fields) {
        if (field.real != nullptr)
            Real(text, element.*field.real);
        else
            Integer(text, element.*field.integer);
    }
}

}  // namespace

void AppendElementText(std::string& text, const TSegment& segment) {
    text += KeywordText(Keyword::Line);
    AppendFields(text, segment, kSegmentFields);
}

void AppendElementText(std::string& text, const TCircle& circle) {
    text += KeywordText(Keyword::Circle);
    AppendFields(text, circle, kCircleFields);
}

void AppendElementText(std::string& text, const TPoly& poly) {
    text += KeywordText(PolyKeyword(poly.Closed));
    text += ' ';
    text += std::to_string(poly.Points.size());
    for (const TVertex& vertex : poly.Points) {
        Real(text, vertex.X);
        Real(text, vertex.Y);
    }
    if (poly.Closed)
        AppendFields(text, poly, kPolygonTail);
    else
        AppendFields(text, poly, kPolylineTail);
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
    text += KeywordText(Keyword::Caption);
    text += ' ';
    text += caption;
}

}  // namespace katalog

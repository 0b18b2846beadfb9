#include "object_text.h"

#include <cstdint>
#include <cstdio>

#include "json_text.h"
#include "object_format.h"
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

// The integer fields that hold a colour: "color", "penColor", "fillColor".
constexpr bool IsColourField(std::string_view name) { return name == "color" || name.ends_with("Color"); }

template <class Element, size_t N>
void AppendFields(std::string& text, const Element& element, const Field<Element> (&fields)[N]) {
    for (const Field<Element>& field : fields) {
        if (field.real != nullptr)
            Real(text, element.*field.real);
        else if (IsColourField(field.name))
            Colour(text, element.*field.integer);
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

#pragma once
// The object file's words in one place: the keyword of each line kind, and each element's fields
// in file order with the member each one fills and whether it is a real or an integer. The
// parser, the measure of a long line, the faults' field names and the tool's texts and JSON all
// read them from here, so a new keyword or field is a row here and the code that uses it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "scene.h"

namespace katalog {

enum class Keyword { Other, Caption, Line, Circle, Polygon, Polyline, Monochrome, Colored, Both };

struct KeywordRow {
    Keyword keyword;
    std::string_view text;
};

inline constexpr KeywordRow kKeywords[] = {
    {Keyword::Caption, "caption"}, {Keyword::Line, "line"},         {Keyword::Circle, "circle"},
    {Keyword::Polygon, "polygon"}, {Keyword::Polyline, "polyline"}, {Keyword::Monochrome, "monochrome"},
    {Keyword::Colored, "colored"}, {Keyword::Both, "both"},
};

constexpr std::string_view KeywordText(Keyword keyword) {
    for (const KeywordRow& row : kKeywords) {
        if (row.keyword == keyword) return row.text;
    }
    return {};
}

// The keyword that `token` spells (exact, case-sensitive), or Keyword::Other.
constexpr Keyword ClassifyKeyword(std::string_view token) {
    for (const KeywordRow& row : kKeywords) {
        if (row.text == token) return row.keyword;
    }
    return Keyword::Other;
}

inline constexpr size_t kLongestKeyword =
    std::max_element(std::begin(kKeywords), std::end(kKeywords),
                     [](const KeywordRow& a, const KeywordRow& b) { return a.text.size() < b.text.size(); })
        ->text.size();

// One field of an `Element`: its name in faults and in the JSON, and the member it fills, a real
// or an integer.
template <class Element>
struct Field {
    std::string_view name;
    float Element::*real = nullptr;
    int32_t Element::*integer = nullptr;
};

inline constexpr Field<TSegment> kSegmentFields[] = {
    {"x1", &TSegment::X1},
    {"y1", &TSegment::Y1},
    {"x2", &TSegment::X2},
    {"y2", &TSegment::Y2},
    {"width", &TSegment::Width},
    {"color", nullptr, &TSegment::Color},
    {"layer", nullptr, &TSegment::Layer},
};

inline constexpr Field<TCircle> kCircleFields[] = {
    {"x", &TCircle::X},
    {"y", &TCircle::Y},
    {"radius", &TCircle::Radius},
    {"width", &TCircle::Width},
    {"penColor", nullptr, &TCircle::PenColor},
    {"fillColor", nullptr, &TCircle::FillColor},
    {"layer", nullptr, &TCircle::Layer},
};

// A polygon or polyline line: the point count, the points as x and y pairs, then its tail.
inline constexpr std::string_view kPointCountField = "n";
inline constexpr std::string_view kPointFields[] = {"x", "y"};  // numbered from 1: x1 y1 x2 y2 ...

inline constexpr Field<TPoly> kPolygonTail[] = {
    {"width", &TPoly::Width},
    {"penColor", nullptr, &TPoly::PenColor},
    {"fillColor", nullptr, &TPoly::FillColor},
    {"layer", nullptr, &TPoly::Layer},
};

inline constexpr Field<TPoly> kPolylineTail[] = {
    {"width", &TPoly::Width},
    {"penColor", nullptr, &TPoly::PenColor},
    {"layer", nullptr, &TPoly::Layer},
};

// The keyword a poly is written with.
constexpr Keyword PolyKeyword(bool closed) { return closed ? Keyword::Polygon : Keyword::Polyline; }

// Calls `visit(field)` for each field of `Fields` in order while it returns true; false when one
// returned false. The fields are constants, so each call sees its member at compile time.
template <const auto& Fields, class Visit>
constexpr bool EachField(Visit&& visit) {
    return [&]<size_t... I>(std::index_sequence<I...>) { return (visit(Fields[I]) && ...); }
    (std::make_index_sequence<std::size(Fields)>());
}

}  // namespace katalog

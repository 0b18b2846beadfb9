#include "line_use.h"

#include <algorithm>
#include <cstdint>

#include "fields.h"
#include "line_source.h"
#include "object_format.h"
#include "tokens.h"

namespace katalog::parsing {

namespace {

// Of a line that is no element or caption line, the beginning a watcher may look at for a
// misspelt keyword or a stray tab: a few tokens, so a bounded and small amount.
constexpr size_t kIgnoredLineSeen = 32;

// Where field `field` of `text` ends (the keyword is field 0), or kWholeLine when no space ends
// it yet.
size_t FieldEnd(std::string_view text, uint64_t field) {
    size_t from = 0;
    for (uint64_t k = 0;; ++k) {
        const size_t space = text.find(' ', from);
        if (space == std::string_view::npos) return LineSource::kWholeLine;
        if (k == field) return space;
        from = space + 1;
    }
}

// The point count as the parser reads it: an integer or a colour name; false when faulty.
bool PointCount(std::string_view token, int32_t& count) {
    if (const ColorName* color = FindColorName(token)) {
        count = color->value;
        return true;
    }
    return ReadInt(token, count) == FieldError::None;
}

// Up to the end of field `field` and two bytes more, the space after it and the byte after that:
// enough to tell a count too low, or words after the fields, the same way whole and streamed.
size_t PastField(std::string_view text, uint64_t field) {
    const size_t end = FieldEnd(text, field);
    if (end == LineSource::kWholeLine || end + 2 > text.size()) return LineSource::kWholeLine;
    return end + 2;
}

}  // namespace

template <bool KeepCaption>
size_t UsedLength(std::string_view text) {
    const size_t keyword_end = text.find(' ');
    if (keyword_end == std::string_view::npos) {
        return text.size() > kLongestKeyword ? std::min(text.size(), kIgnoredLineSeen)
                                             : LineSource::kWholeLine;
    }
    const Keyword keyword = ClassifyKeyword(text.substr(0, keyword_end));
    switch (keyword) {
        case Keyword::Caption:
            return KeepCaption ? LineSource::kWholeLine : keyword_end;
        case Keyword::Line:
            return PastField(text, std::size(kSegmentFields));
        case Keyword::Circle:
            return PastField(text, std::size(kCircleFields));
        case Keyword::Polygon:
        case Keyword::Polyline: {
            const size_t count_end = FieldEnd(text, 1);
            if (count_end == LineSource::kWholeLine) return count_end;
            int32_t count = 0;
            if (!PointCount(text.substr(keyword_end + 1, count_end - keyword_end - 1), count) || count < 0) {
                return count_end;
            }
            // The count, the pairs, then the tail.
            const uint64_t tail =
                keyword == Keyword::Polygon ? std::size(kPolygonTail) : std::size(kPolylineTail);
            return PastField(text, 1 + 2 * static_cast<uint64_t>(count) + tail);
        }
        case Keyword::Other:
            return std::max(keyword_end, std::min(text.size(), kIgnoredLineSeen));
        case Keyword::Monochrome:
        case Keyword::Colored:
        case Keyword::Both:
            return keyword_end;
    }
    return keyword_end;
}

template size_t UsedLength<true>(std::string_view);
template size_t UsedLength<false>(std::string_view);

}  // namespace katalog::parsing

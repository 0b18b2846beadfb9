#pragma once
// The one parser behind every reader entry point. It takes lines from a LineSource and hands
// elements to a sink: the Scene itself, or one that keeps nothing (the check). A sink offers
// AppendSegment(), AppendCircle() and AppendPoly(), each returning a new zero-filled element to
// fill in place, and SetCaption(text). A sink that drops the caption says so with
// `static constexpr bool kKeepsCaption = false`, and a long caption line then streams past. A sink
// that watches lines offers Seen(line, section, text, keyword, rest), called for every admitted
// line that is ignored or adds an element without a fault, right after it is read, with what
// follows the fields read (and the space after the last). A sink that follows
// the sections offers SectionStarts(line, section), called for every section keyword line.

#include <cstddef>
#include <new>
#include <optional>
#include <string_view>

#include "field_cursor.h"
#include "line_source.h"
#include "line_use.h"
#include "object_format.h"
#include "read_fault.h"
#include "scene.h"
#include "tokens.h"

namespace katalog {

namespace parsing {

template <class Sink>
constexpr bool WatchesLines() {
    return requires(Sink & sink) {
        sink.Seen(uint64_t{}, Section::Both, std::string_view(), Keyword::Other, std::string_view());
    };
}

template <class Sink>
constexpr bool FollowsSections() {
    return requires(Sink & sink) { sink.SectionStarts(uint64_t{}, Section::Both); };
}

template <class Sink>
constexpr bool KeepsCaption() {
    if constexpr (requires { Sink::kKeepsCaption; }) {
        return Sink::kKeepsCaption;
    } else {
        return true;
    }
}

// Each appends its element first and stores every field right after converting it, so a faulty
// line leaves its element with the fields before the fault and zeros in the rest.

template <class Element>
bool ReadField(FieldCursor& fields, Element& element, const Field<Element>& field) {
    return field.real != nullptr ? fields.Real(element.*field.real) : fields.Int(element.*field.integer);
}

template <class Sink>
bool ReadSegment(FieldCursor& fields, Sink& sink) {
    TSegment& segment = sink.AppendSegment();
    return EachField<kSegmentFields>([&](const Field<TSegment>& f) { return ReadField(fields, segment, f); });
}

template <class Sink>
bool ReadCircle(FieldCursor& fields, Sink& sink) {
    TCircle& circle = sink.AppendCircle();
    return EachField<kCircleFields>([&](const Field<TCircle>& f) { return ReadField(fields, circle, f); });
}

template <class Sink>
bool ReadPoly(FieldCursor& fields, Sink& sink, bool closed, size_t& points) {
    TPoly& poly = sink.AppendPoly();
    if (!fields.PointCount(points)) return false;
    poly.Points.resize(points);
    for (TVertex& vertex : poly.Points) {
        if (!fields.Real(vertex.X) || !fields.Real(vertex.Y)) return false;
    }
    const auto read = [&](const Field<TPoly>& f) { return ReadField(fields, poly, f); };
    if (!(closed ? EachField<kPolygonTail>(read) : EachField<kPolylineTail>(read))) return false;
    poly.Closed = closed;
    return true;
}

}  // namespace parsing

// Reads every line of `lines` into `sink`, keeping the lines of the variant asked for, up to the
// first faulty line. The sink is not emptied here: the entry points do that before opening.
template <class Sink>
std::optional<ReadFault> ParseObjectLines(LineSource& lines, Sink& sink, bool WantColor) {
    constexpr LineSource::UsedLength kUsed = &parsing::UsedLength<parsing::KeepsCaption<Sink>()>;
    Section section = Section::Both;
    uint64_t line = 0;
    try {
        for (;;) {
            line = lines.LineNumber() + 1;
            std::string_view rest;
            const LineSource::Status status = lines.Next(rest, kUsed);
            if (status == LineSource::Status::End) return std::nullopt;
            if (status == LineSource::Status::ReadFailed) {
                ReadFault fault = LineFault(line, section, FaultReason::ReadFailed,
                                            "cannot be read: " + lines.ReadError().message());
                fault.read_error = lines.ReadError();
                return fault;
            }

            const std::string_view text = rest;
            const char* const line_begin = rest.data();
            const Keyword keyword = ClassifyKeyword(NextToken(rest));
            if (keyword == Keyword::Both) section = Section::Both;
            if (keyword == Keyword::Monochrome) section = Section::Monochrome;
            if (keyword == Keyword::Colored) section = Section::Colored;
            if constexpr (parsing::FollowsSections<Sink>()) {
                if (keyword == Keyword::Both || keyword == Keyword::Monochrome ||
                    keyword == Keyword::Colored) {
                    sink.SectionStarts(line, section);
                }
            }
            if (!Includes(section, WantColor)) continue;

            FieldCursor fields(rest, line_begin);
            Shape shape = Shape::Line;
            size_t points = 0;
            bool read = true;
            switch (keyword) {
                case Keyword::Caption:
                    sink.SetCaption(rest);
                    break;
                case Keyword::Line:
                    read = parsing::ReadSegment(fields, sink);
                    break;
                case Keyword::Circle:
                    shape = Shape::Circle;
                    read = parsing::ReadCircle(fields, sink);
                    break;
                case Keyword::Polygon:
                    shape = Shape::Polygon;
                    read = parsing::ReadPoly(fields, sink, true, points);
                    break;
                case Keyword::Polyline:
                    shape = Shape::Polyline;
                    read = parsing::ReadPoly(fields, sink, false, points);
                    break;
                case Keyword::Other:
                case Keyword::Monochrome:
                case Keyword::Colored:
                case Keyword::Both:
                    break;
            }
            if (!read) return fields.Fault(line, section, shape, points);
            if constexpr (parsing::WatchesLines<Sink>()) {
                if (keyword != Keyword::Caption) sink.Seen(line, section, text, keyword, fields.Rest());
            }
        }
    } catch (const std::bad_alloc&) {
        return LineFault(line, section, FaultReason::OutOfMemory, "ran out of memory");
    }
}

}  // namespace katalog

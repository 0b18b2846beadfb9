#include "warnings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ascii_case.h"
#include "caption_text.h"
#include "json_text.h"
#include "object_format.h"
#include "read_fault.h"
#include "view_geometry.h"

namespace katalog {

namespace {

constexpr std::array<WarningRule, kWarningCount> kRules = {{
    {Warning::MisspeltKeyword, "misspelt-keyword", true,
     "a first token that is a keyword in other letters' case (Circle) or a letter\n"
     "or two away from one (cirlce): the reader ignores such a line, so an\n"
     "element or a section goes missing without a word. On: comments and other\n"
     "ignored lines rarely come this close to a keyword."},
    {Warning::Whitespace, "whitespace", true,
     "a tab, a no-break space or other blank where the format wants one\n"
     "space, or a blank or byte order mark before the keyword: the line is\n"
     "read as an unknown keyword and ignored.\n"
     "On: it cannot be seen in most editors and always loses the line."},
    {Warning::ExtraFields, "extra-fields", true,
     "an element line with a field after those it reads, which the reader\n"
     "ignores: often a point count too low, whose last pairs are lost or read\n"
     "as the width, colours and layer. On: a line says what it means once."},
    {Warning::LayerRange, "layer-range", true,
     "an element on a layer outside 0 to 10, which is kept but never drawn.\n"
     "On: an element nobody can see is almost always a typo."},
    {Warning::NegativeRadius, "negative-radius", true,
     "a circle with a negative radius. On: a radius is a length."},
    {Warning::NegativeWidth, "negative-width", false,
     "an element with a negative pen width. Off: a negative width has a meaning\n"
     "(the pen keeps the width of the element drawn before), and files use it."},
    {Warning::OutOfView, "out-of-view", true,
     "an element that lies wholly outside the surface at every zoom position\n"
     "(at shift 0, pens included). On: it can never be seen."},
}};

std::string Shown(std::string_view token) { return DisplayText(ControlsEscaped(token)); }

std::string Number(float value) {
    std::string text;
    AppendJsonReal(text, value);
    return text;
}

// A blank that a careless editor or a paste leaves where one space belongs.
bool IsStrayBlank(char c) { return c == '\t' || c == '\v' || c == '\f'; }
bool IsBlank(char c) { return c == ' ' || IsStrayBlank(c); }

// A blank beyond ASCII that looks like a space, or like nothing, at the start of `text`: its
// bytes (0: none) and its code point, for the message. Word processors and pastes bring them, and
// Windows editors a byte order mark at the start of a file; a lone 0xA0 is Windows-1250's no-break
// space.
struct WideBlank {
    size_t bytes = 0;
    const char* name = "";
};

WideBlank WideBlankAt(std::string_view text) {
    static constexpr struct {
        std::string_view utf8;
        const char* name;
    } kBlanks[] = {
        {"\xC2\xA0", "a no-break space (U+00A0)"},       {"\xE2\x80\xAF", "a narrow no-break space (U+202F)"},
        {"\xE2\x80\x8B", "a zero-width space (U+200B)"}, {"\xE3\x80\x80", "an ideographic space (U+3000)"},
        {"\xEF\xBB\xBF", "a byte order mark (U+FEFF)"},
    };
    for (const auto& blank : kBlanks) {
        if (text.starts_with(blank.utf8)) return {blank.utf8.size(), blank.name};
    }
    // U+2000 to U+200A: the typographic spaces.
    if (text.size() >= 3 && text.starts_with("\xE2\x80") && static_cast<unsigned char>(text[2]) >= 0x80 &&
        static_cast<unsigned char>(text[2]) <= 0x8A) {
        return {3, "a typographic space (U+2000 to U+200A)"};
    }
    if (!text.empty() && static_cast<unsigned char>(text[0]) == 0xA0) return {1, "a no-break space (0xA0)"};
    return {};
}

// The bytes of the UTF-8 character that starts `text`, or 1 where none does (a byte of another
// encoding), so that a scan never takes the end of one character for a blank.
size_t CharacterBytes(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t bytes = lead >= 0xC2 && lead <= 0xDF   ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 1;
    if (text.size() < bytes) return 1;
    for (size_t k = 1; k < bytes; ++k) {
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return 1;
    }
    return bytes;
}

// Where the first blank of `text` from `from` starts, ASCII or wide.
size_t BlankStart(std::string_view text, size_t from) {
    for (size_t at = from; at < text.size(); at += CharacterBytes(text.substr(at))) {
        if (IsBlank(text[at]) || WideBlankAt(text.substr(at)).bytes != 0) return at;
    }
    return text.size();
}

// Edits (insertions, deletions, changes, swaps of neighbours) between two short words, ignoring
// letter case; anything above `most` counts as most + 1.
size_t Edits(std::string_view a, std::string_view b, size_t most) {
    if (a.size() > b.size() + most || b.size() > a.size() + most) return most + 1;
    std::vector<size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const bool same = FoldAscii(a[i - 1]) == FoldAscii(b[j - 1]);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && FoldAscii(a[i - 1]) == FoldAscii(b[j - 2]) &&
                FoldAscii(a[i - 2]) == FoldAscii(b[j - 1])) {
                current[j] = std::min(current[j], before[j - 2] + 1);
            }
        }
        before.swap(previous);
        previous.swap(current);
    }
    return std::min(previous[b.size()], most + 1);
}

// The keyword `word` comes closest to: the same in other letters' case, or a letter away (two for
// the longer keywords, whose near misses are no common word); else nothing.
std::optional<std::string_view> NearKeyword(std::string_view word) {
    if (word.empty()) return std::nullopt;
    for (const KeywordRow& row : kKeywords) {
        const std::string_view keyword = row.text;
        const size_t most = keyword.size() <= 5 ? 1 : 2;
        if (Edits(word, keyword, most) <= most) return keyword;
    }
    return std::nullopt;
}

std::optional<LineWarning> IgnoredLineWarning(std::string_view text, const WarningSet& on) {
    // The word the writer meant as the keyword: after any leading blanks, up to the next blank.
    size_t word_begin = 0;
    std::string leading;  // what the first leading blank is, for the message
    for (;;) {
        if (word_begin < text.size() && IsBlank(text[word_begin])) {
            if (leading.empty()) leading = text[word_begin] == ' ' ? "a space" : "a blank";
            ++word_begin;
        } else if (const WideBlank wide = WideBlankAt(text.substr(word_begin)); wide.bytes != 0) {
            if (leading.empty()) leading = wide.name;
            word_begin += wide.bytes;
        } else {
            break;
        }
    }
    const size_t word_end = BlankStart(text, word_begin);
    const std::string_view word = text.substr(word_begin, word_end - word_begin);
    const std::string_view after = text.substr(word_end);
    const WideBlank wide_after = WideBlankAt(after);
    const bool stray = !after.empty() && (IsStrayBlank(after[0]) || wide_after.bytes != 0);
    const std::optional<std::string_view> keyword = NearKeyword(word);
    if (!keyword) return std::nullopt;
    if ((!leading.empty() || stray) && on[static_cast<size_t>(Warning::Whitespace)]) {
        if (!leading.empty()) {
            return LineWarning{Warning::Whitespace, leading + " before \"" + Shown(word) +
                                                        "\", where the line must start with its keyword: "
                                                        "the line is ignored"};
        }
        const std::string blank = wide_after.bytes != 0 ? wide_after.name
                                  : after[0] == '\t'    ? "a tab"
                                                        : "a blank (" + Shown(after.substr(0, 1)) + ")";
        return LineWarning{
            Warning::Whitespace,
            blank + " after \"" + Shown(word) + "\" where the format wants one space: the line is ignored"};
    }
    if (!leading.empty() || stray || word == *keyword || !on[static_cast<size_t>(Warning::MisspeltKeyword)]) {
        return std::nullopt;
    }
    const bool case_only = word.size() == keyword->size() && Edits(word, *keyword, 0) == 0;
    return LineWarning{Warning::MisspeltKeyword, "\"" + Shown(word) + "\" is not a keyword" +
                                                     (case_only ? " (keywords are lower case)" : "") +
                                                     "; \"" + std::string(*keyword) +
                                                     "\" was meant? The line is ignored"};
}

// An element's box in world units, pens included.
struct Box {
    double left, bottom, right, top;
};

Box Grown(Box box, float width) {
    const double half = std::max(0.0, static_cast<double>(width)) * kPenWidthFactor / 2;
    return {box.left - half, box.bottom - half, box.right + half, box.top + half};
}

// How far from the centre the smallest zoom shows at shift 0, with a pixel's slack for rounding:
// every larger zoom shows less of the world, and a pen's world width hardly changes with the zoom.
constexpr double kReach = kSurfaceSize / 2.0 / ScaleForPosition(0) + 1 / ScaleForPosition(0);

bool Visible(const Box& box) {
    return box.right >= -kReach && box.left <= kReach && box.top >= kCentreWorldY - kReach &&
           box.bottom <= kCentreWorldY + kReach;
}

// An element with its first point in view is in view, whatever its other points: almost every
// element is told so without a box. A circle's first point is its centre.
bool FirstPointInView(const SeenLine& seen) {
    double x = 0;
    double y = 0;
    if (seen.segment) {
        x = seen.segment->X1;
        y = seen.segment->Y1;
    } else if (seen.circle) {
        x = seen.circle->X;
        y = seen.circle->Y;
    } else if (!seen.poly->Points.empty()) {
        x = seen.poly->Points.front().X;
        y = seen.poly->Points.front().Y;
    } else {
        return false;
    }
    return Visible({x, y, x, y});
}

std::optional<Box> BoxOf(const SeenLine& seen) {
    if (seen.segment) {
        const TSegment& s = *seen.segment;
        return Grown({std::min(s.X1, s.X2), std::min(s.Y1, s.Y2), std::max(s.X1, s.X2), std::max(s.Y1, s.Y2)},
                     s.Width);
    }
    if (seen.circle) {
        const TCircle& c = *seen.circle;
        const double r = std::abs(static_cast<double>(c.Radius));
        return Grown({c.X - r, c.Y - r, c.X + r, c.Y + r}, c.Width);
    }
    if (seen.poly && !seen.poly->Points.empty()) {
        Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (const TVertex& v : seen.poly->Points) {
            box = {std::min<double>(box.left, v.X), std::min<double>(box.bottom, v.Y),
                   std::max<double>(box.right, v.X), std::max<double>(box.top, v.Y)};
        }
        return Grown(box, seen.poly->Width);
    }
    return std::nullopt;  // no points: draws nothing, wherever
}

std::optional<LineWarning> ElementWarning(const SeenLine& seen, const WarningSet& on) {
    const int32_t layer = seen.segment  ? seen.segment->Layer
                          : seen.circle ? seen.circle->Layer
                                        : seen.poly->Layer;
    const float width = seen.segment  ? seen.segment->Width
                        : seen.circle ? seen.circle->Width
                                      : seen.poly->Width;
    // A space after the last field, then anything but another blank (a trailing blank is no field).
    // Only that one byte is known of a line cut as it streamed (line_use.h).
    if (on[static_cast<size_t>(Warning::ExtraFields)] && !seen.after_fields.empty() &&
        !IsBlank(seen.after_fields.front())) {
        if (!seen.poly) {
            const size_t fields = seen.segment ? std::size(kSegmentFields) : std::size(kCircleFields);
            return LineWarning{Warning::ExtraFields, "fields after the " + std::to_string(fields) +
                                                         " that a \"" +
                                                         std::string(seen.segment ? "line" : "circle") +
                                                         "\" line reads are ignored"};
        }
        const size_t points = seen.poly->Points.size();
        const size_t closing = seen.poly->Closed ? std::size(kPolygonTail) : std::size(kPolylineTail);
        return LineWarning{Warning::ExtraFields,
                           "after its point count of " + std::to_string(points) +
                               " the line holds more fields than the " + std::to_string(points) +
                               (points == 1 ? " pair and " : " pairs and ") + std::to_string(closing) +
                               " closing fields it asks for; the rest is ignored: is the count too low?"};
    }
    if (on[static_cast<size_t>(Warning::LayerRange)] && !IsDrawnLayer(layer)) {
        return LineWarning{Warning::LayerRange, "layer " + std::to_string(layer) +
                                                    " is never drawn (layers " +
                                                    std::to_string(kFirstDrawnLayer) + " to " +
                                                    std::to_string(kLastDrawnLayer) + " are)"};
    }
    if (on[static_cast<size_t>(Warning::NegativeRadius)] && seen.circle && seen.circle->Radius < 0) {
        return LineWarning{Warning::NegativeRadius, "negative radius " + Number(seen.circle->Radius)};
    }
    if (on[static_cast<size_t>(Warning::NegativeWidth)] && width < 0) {
        return LineWarning{Warning::NegativeWidth,
                           "negative width " + Number(width) + " keeps the pen of the element drawn before"};
    }
    if (on[static_cast<size_t>(Warning::OutOfView)] && !FirstPointInView(seen)) {
        if (const std::optional<Box> box = BoxOf(seen); box && !Visible(*box)) {
            return LineWarning{Warning::OutOfView, "lies wholly outside the view at every zoom (x " +
                                                       Number(static_cast<float>(box->left)) + " to " +
                                                       Number(static_cast<float>(box->right)) + ", y " +
                                                       Number(static_cast<float>(box->bottom)) + " to " +
                                                       Number(static_cast<float>(box->top)) + ")"};
        }
    }
    return std::nullopt;
}

}  // namespace

std::span<const WarningRule> WarningRules() { return kRules; }

std::optional<Warning> FindWarning(std::string_view name) {
    for (const WarningRule& rule : kRules) {
        if (rule.name == name) return rule.warning;
    }
    return std::nullopt;
}

WarningSet DefaultWarnings() {
    WarningSet set;
    for (const WarningRule& rule : kRules) set[static_cast<size_t>(rule.warning)] = rule.on_by_default;
    return set;
}

std::optional<LineWarning> WarningOf(const SeenLine& seen, const WarningSet& on) {
    if (seen.segment || seen.circle || seen.poly) return ElementWarning(seen, on);
    return IgnoredLineWarning(seen.text, on);
}

std::string WarningLine(std::string_view path, uint64_t line, const LineWarning& warning) {
    std::string text(path);
    text += ':';
    text += std::to_string(line);
    text += ": warning: ";
    text += warning.detail;
    text += " [";
    text += kRules[static_cast<size_t>(warning.warning)].name;
    text += "]\n";
    return text;
}

}  // namespace katalog

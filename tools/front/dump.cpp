/*
 * Writes a scene as JSON, or hands the file to the plain text form when that is asked for. The
 * element functions append to a string owned by the caller, and WriteArray sends that string to
 * the stream and empties it after each element. Punctuation depends on order: JsonObject writes
 * its braces on construction and destruction, and WriteSceneJson opens and closes the outermost
 * object by hand.
 */
#include "dump.h"

#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "caption_text.h"
#include "dump_text.h"
#include "fault_report.h"
#include "json_text.h"
#include "object_format.h"
#include "read_fault.h"
#include "run_on_input.h"
#include "usage.h"

namespace katalog {

namespace {

// Appends `"key": value` pairs to one object's text.
class JsonObject {
public:
    // The closing brace comes only from the destructor, so the object must go out of scope before
    // the string is used as finished JSON. The string must outlive it.
    explicit JsonObject(std::string& json) : json_(json) { json_ += '{'; }
    ~JsonObject() { json_ += '}'; }
    JsonObject(const JsonObject&) = delete;
    JsonObject& operator=(const JsonObject&) = delete;

    void Real(std::string_view key, float value) { AppendJsonReal(Key(key), value); }
    void Integer(std::string_view key, long long value) { Key(key) += std::to_string(value); }
    void Boolean(std::string_view key, bool value) { Key(key) += value ? "true" : "false"; }
    void Text(std::string_view key, std::string_view utf8) { AppendJsonString(Key(key), utf8); }

    // Returns the shared string with the cursor just after the colon: the caller must append
    // exactly one value before asking for the next key. The comma goes before every key but the
    // first, so no trailing one needs removing.
    std::string& Key(std::string_view key) {
        if (!first_) json_ += ", ";
        first_ = false;
        AppendJsonString(json_, key);
        return json_ += ": ";
    }

private:
    std::string& json_;
    bool first_ = true;
};

// The field table drives the output: its order is the key order, and each entry points to either a
// real or an integer member. An entry without a real member must therefore have an integer one,
// since that pointer is used unchecked.
template <class Element, size_t N>
void AppendFields(JsonObject& object, const Element& element, std::span<const Field<Element>, N> fields) {
    for (const Field<Element>& field : fields) {
        if (field.real != nullptr)
            object.Real(field.name, element.*field.real);
        else
            object.Integer(field.name, element.*field.integer);
    }
}

void AppendSegment(std::string& json, const TSegment& s) {
    JsonObject object(json);
    AppendFields(object, s, std::span(kSegmentFields));
}

void AppendCircle(std::string& json, const TCircle& c) {
    JsonObject object(json);
    AppendFields(object, c, std::span(kCircleFields));
}

void AppendPoly(std::string& json, const TPoly& p) {
    JsonObject object(json);
    // An array has no helper in JsonObject, so it is appended through the reference Key returns.
    // Two points give [[X0, Y0], [X1, Y1]], and none give [].
    std::string& points = object.Key("points");
    points += '[';
    for (size_t i = 0; i < p.Points.size(); ++i) {
        if (i > 0) points += ", ";
        points += '[';
        AppendJsonReal(points, p.Points[i].X);
        points += ", ";
        AppendJsonReal(points, p.Points[i].Y);
        points += ']';
    }
    points += ']';
    // Every poly with the polygon's tail, and "closed" before its last field, the layer.
    const std::span tail(kPolygonTail);
    // The fixed-size first<> and last<> keep the span's length in its type, which AppendFields
    // needs to deduce N. Together they cover the table once, so a field added at its end would
    // move "closed" along with it.
    AppendFields(object, p, tail.first<std::size(kPolygonTail) - 1>());
    object.Boolean("closed", p.Closed);
    AppendFields(object, p, tail.last<1>());
}

// `"key": [...]`, one element per line, each flushed to `out` once written.
template <typename Element, typename Append>
void WriteArray(std::ostream& out, std::string_view key, std::span<const Element> elements, Append append) {
    std::string json;
    AppendJsonString(json, key);
    json += ": [";
    for (size_t i = 0; i < elements.size(); ++i) {
        // The separator precedes each element, and the key with its opening bracket leaves with
        // the first one. With no elements, the loop is skipped and the line below completes
        // `"key": []`.
        json += i == 0 ? "\n  " : ",\n  ";
        append(json, elements[i]);
        out << json;
        json.clear();
    }
    json += elements.empty() ? "]" : "\n]";
    out << json;
}

std::string ErrorJson(const std::optional<ReadFault>& fault) {
    std::string json;
    // Without a fault the key still gets a value, so "error" is present in every scene written.
    if (!fault) return json += "null";
    {
        JsonObject object(json);  // closes the object when it goes out of scope
        object.Integer("line", static_cast<long long>(fault->line));
        object.Text("message", SyntaxErrorMessage(fault->line));
        object.Text("detail", FaultDetail(*fault));
    }
    return json;
}

// {"caption", "segments", "circles", "polys", "error"} written to `out` element by element, so
// a large scene never becomes one large string.
void WriteSceneJson(std::ostream& out, const Scene& scene, const std::optional<ReadFault>& fault) {
    // This brace is matched by the one in the last line of the function; everything between must
    // be written for the JSON to be complete.
    std::string caption = "{";
    AppendJsonString(caption, "caption");
    caption += ": ";
    AppendJsonString(caption, DisplayText(scene.ObjCaption));
    out << caption << ",\n";
    WriteArray<TSegment>(out, "segments", scene.Segments, AppendSegment);
    out << ",\n";
    WriteArray<TCircle>(out, "circles", scene.Circles, AppendCircle);
    out << ",\n";
    WriteArray<TPoly>(out, "polys", scene.Polys, AppendPoly);
    out << ",\n\"error\": " << ErrorJson(fault) << "}\n";
}

}  // namespace

// The callback writes the JSON whether or not there is a fault, and returns ExitClean in both
// cases; the final status is whatever RunOnInput returns.
int RunDump(const DumpOptions& options, std::ostream& out, std::ostream& err) {
    if (options.text) return RunDumpText(options.file, out, err);
    return RunOnInput(options.file, options.color, err,
                      [&](const Scene& scene, const std::optional<ReadFault>& fault) {
                          WriteSceneJson(out, scene, fault);
                          return ExitClean;
                      });
}

}  // namespace katalog

#include "dump_text.h"

#include <optional>
#include <ostream>

#include "fault_report.h"
#include "object_format.h"
#include "object_text.h"
#include "reader.h"
#include "scene_diff.h"
#include "sequence_alignment.h"
#include "usage.h"

namespace katalog {

namespace {

// Writes lines, each under its section, with a section keyword only where the section changes.
class SectionedText {
public:
    explicit SectionedText(std::ostream& out) : out_(out) {}
    ~SectionedText() { out_ << text_; }
    SectionedText(const SectionedText&) = delete;
    SectionedText& operator=(const SectionedText&) = delete;

    // Starts a line under `section` and gives the text to append it to; EndLine() ends it.
    std::string& Line(Section section) {
        if (section != section_) {
            text_ += SectionKeyword(section);
            text_ += '\n';
            section_ = section;
        }
        return text_;
    }
    // A line the reader ignores: under `section`, or in whatever section stands.
    std::string& Comment(std::optional<Section> section) {
        return (section ? Line(*section) : text_) += "# ";
    }
    void EndLine() {
        text_ += '\n';
        if (text_.size() >= kFlushSize) {
            out_ << text_;
            text_.clear();
        }
    }

private:
    static constexpr size_t kFlushSize = size_t{1} << 16;

    static std::string_view SectionKeyword(Section section) {
        switch (section) {
            case Section::Monochrome:
                return KeywordText(Keyword::Monochrome);
            case Section::Colored:
                return KeywordText(Keyword::Colored);
            case Section::Both:
                break;
        }
        return KeywordText(Keyword::Both);
    }

    std::ostream& out_;
    std::string text_;
    Section section_ = Section::Both;
};

void WriteCaption(SectionedText& text, Section section, const std::string& caption) {
    if (caption.empty()) return;  // reads as no caption line at all
    AppendCaptionText(text.Line(section), caption);
    text.EndLine();
}

Section SectionOf(Side side) {
    switch (side) {
        case Side::First:
            return Section::Monochrome;
        case Side::Second:
            return Section::Colored;
        case Side::Both:
            break;
    }
    return Section::Both;
}

void WriteFaultComment(SectionedText& text, std::optional<Section> section, const ReadFault& fault) {
    text.Comment(section) += FaultNote(fault).substr(2);
    text.EndLine();
}

}  // namespace

void WriteObjectText(std::ostream& out, const VariantReads& reads) {
    const Scene& mono = reads.variant[0].scene;
    const Scene& color = reads.variant[1].scene;
    SectionedText text(out);
    // Where a caption line stood changes nothing that is read: the captions come first.
    if (mono.ObjCaption == color.ObjCaption) {
        WriteCaption(text, Section::Both, mono.ObjCaption);
    } else {
        WriteCaption(text, Section::Monochrome, mono.ObjCaption);
        WriteCaption(text, Section::Colored, color.ObjCaption);
    }

    const std::vector<ElementRef> mono_elements = ElementsInFileOrder(reads.variant[0]);
    const std::vector<ElementRef> color_elements = ElementsInFileOrder(reads.variant[1]);
    // A faulty element line still adds its element, with the fields before the fault: the last of
    // its variant. It is marked where it stands, so that it is not taken for a real one.
    const auto faulty_element = [&](size_t v,
                                    const std::vector<ElementRef>& elements) -> std::optional<size_t> {
        if (!reads.fault[v] || reads.fault[v]->keyword.empty() || elements.empty()) return std::nullopt;
        return elements.size() - 1;
    };
    const std::optional<size_t> faulty[2] = {faulty_element(0, mono_elements),
                                             faulty_element(1, color_elements)};
    bool marked[2] = {false, false};
    const auto same = [&](size_t i, size_t j) {
        return SameElement(mono, mono_elements[i], color, color_elements[j]);
    };
    for (const AlignedItem& item : Align(mono_elements.size(), color_elements.size(), same)) {
        const Section section = SectionOf(item.side);
        const bool mono_here = item.side != Side::Second && faulty[0] == item.first;
        const bool color_here = item.side != Side::First && faulty[1] == item.second;
        if (mono_here) WriteFaultComment(text, section, *reads.fault[0]);
        if (color_here && !(mono_here && reads.fault[0]->line == reads.fault[1]->line)) {
            WriteFaultComment(text, section, *reads.fault[1]);
        }
        marked[0] = marked[0] || mono_here;
        marked[1] = marked[1] || color_here;
        std::string& line = text.Line(section);
        if (item.side == Side::Second) {
            AppendElementText(line, color, color_elements[item.second]);
        } else {
            AppendElementText(line, mono, mono_elements[item.first]);
        }
        text.EndLine();
    }

    // A fault that added no element (a line that could not be read) closes the text.
    for (const ReadFault& fault : reads.Faults()) {
        const bool was_marked = (marked[0] && fault.line == reads.fault[0]->line) ||
                                (marked[1] && fault.line == reads.fault[1]->line);
        if (!was_marked) WriteFaultComment(text, std::nullopt, fault);
    }
}

int RunDumpText(const std::string& file, std::ostream& out, std::ostream& err) {
    try {
        WriteObjectText(out, ReadVariants(file, Section::Both));
    } catch (const OpenError& error) {
        return ReportFailure(err, error.what());
    }
    return ExitClean;
}

}  // namespace katalog

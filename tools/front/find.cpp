#include "find.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "caption_text.h"
#include "fault_report.h"
#include "in_order.h"
#include "object_captions.h"
#include "object_files.h"
#include "object_search.h"
#include "path_text.h"
#include "reader.h"
#include "usage.h"

namespace katalog {

namespace {

// A name or caption as one field of a line: decoded as the viewer shows it, with control
// characters (a tab, an escape) shown as their pictures, so no text can split a line or a field
// or steer the terminal.
std::string FieldText(std::string_view bytes) {
    std::string text;
    for (const char c : DisplayText(bytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            text += c;
            continue;
        }
        const char32_t picture = byte == 0x7F ? 0x2421 : 0x2400 + byte;
        text += static_cast<char>(0xE0 | (picture >> 12));
        text += static_cast<char>(0x80 | ((picture >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (picture & 0x3F));
    }
    return text;
}

struct Listed {
    std::optional<ObjectCaptions> captions;  // none when the file could not be opened
    std::string err;
    int status = ExitClean;
};

}  // namespace

int RunFind(const FindOptions& options, std::ostream& out, std::ostream& err, unsigned workers) {
    std::vector<std::string> names;
    try {
        names = ListObjectFiles(PathOfText(options.folder));
    } catch (const std::system_error& error) {
        return ReportFailure(err, error.what());
    }
    int status = ExitClean;
    std::vector<SearchEntry> entries;
    std::vector<ObjectCaptions> captions;
    std::vector<size_t> name_of_entry;  // files that cannot be opened drop out
    RunInOrder<Listed>(
        names.size(), workers,
        [&](size_t i) {
            Listed listed;
            const std::string path = JoinedPath(options.folder, names[i]);
            try {
                listed.captions = ReadObjectCaptions(PathOfText(path));
                if (listed.captions->fault) {
                    listed.err = FaultLine(path, *listed.captions->fault);
                    listed.status = ExitFaulty;
                }
            } catch (const OpenError& error) {
                std::ostringstream text;
                listed.status = ReportFailure(text, error.what());
                listed.err = std::move(text).str();
            }
            return listed;
        },
        [&](size_t i, Listed& listed) {
            err << listed.err;
            status = std::max(status, listed.status);
            if (!listed.captions) return;
            entries.push_back(
                MakeSearchEntry(names[i], listed.captions->monochrome, listed.captions->colored));
            captions.push_back(std::move(*listed.captions));
            name_of_entry.push_back(i);
        });
    for (const size_t k : RankedMatches(SearchQuery(options.query), entries)) {
        out << FieldText(names[name_of_entry[k]]) << '\t' << FieldText(captions[k].monochrome);
        if (captions[k].colored != captions[k].monochrome) out << '\t' << FieldText(captions[k].colored);
        out << '\n';
    }
    return status;
}

}  // namespace katalog

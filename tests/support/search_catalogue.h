#pragma once
// A small catalogue and the objects each query must find in it, best first: the one table that
// both `katalog-tool find` and the viewer's search field are held to, so they cannot disagree.

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "path_text.h"

namespace katalog::testing {

// Writes the catalogue into `folder`. Its list order is the order of the lines below, with
// "Łącznik" last (its first byte is not ASCII).
inline void WriteSearchCatalogue(const std::filesystem::path& folder) {
    const auto write = [&](std::string_view name, std::string_view bytes) {
        std::ofstream out(folder / PathOfText(name), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + std::string(name));
    };
    write("lodz.obj", "caption Stacja Łódź Fabryczna\nline 0 0 1 1 1 0 0\n");
    write("lodzka_bocznica.obj", "caption Bocznica\nline 0 0 1 0 1 0 0\n");
    write("semafor_wjazdowy.obj", "caption Semafor wjazdowy ŁÓDŹ\ncircle 0 0 1 1 0 -1 0\n");
    write("stacja_podlodzie.obj", "line 0 0 0 1 1 0 0\n");
    // The two variants carry different captions.
    write("tarcza.obj",
          "monochrome\ncaption Tarcza ostrzegawcza\ncolored\ncaption Tarcza zielona\nboth\n"
          "line 0 0 1 1 1 0 0\n");
    // The caption after the faulty line is never read.
    write("uszkodzony.obj", "caption Przed błędem\nline 0 0 x 1 1 0 0\ncaption Po błędzie\n");
    // A control character inside a caption is part of its word.
    write("wykolejnica.obj", "caption Przejazd\x1bkolejowy\n");
    // Windows-1250: "Zwrotnica łukowa".
    write("zwrotnica.obj", "caption Zwrotnica \xb3ukowa\n");
    write("Łącznik.obj", "caption\n");
}

struct SearchCase {
    std::string query;
    std::vector<std::string> names;  // the files found, best first
};

inline const std::vector<SearchCase>& SearchCases() {
    static const std::vector<SearchCase> kCases = {
        // A whole word of the name, the start of the name, inside the name, then a caption.
        {"lodz", {"lodz.obj", "lodzka_bocznica.obj", "stacja_podlodzie.obj", "semafor_wjazdowy.obj"}},
        // Every word must match; the weakest word ranks the object.
        {"LODZ stacja", {"stacja_podlodzie.obj", "lodz.obj"}},
        {"Łódź  bocznica", {"lodzka_bocznica.obj"}},
        // Equal matches keep the list's order; a caption comes after them.
        {"cz", {"lodzka_bocznica.obj", "tarcza.obj", "Łącznik.obj", "lodz.obj"}},
        {"lacznik", {"Łącznik.obj"}},
        // Either variant's caption.
        {"ostrzegawcza", {"tarcza.obj"}},
        {"zielona", {"tarcza.obj"}},
        {"lukowa", {"zwrotnica.obj"}},
        {"kolejowy", {"wykolejnica.obj"}},
        {"przed bledem", {"uszkodzony.obj"}},
        {"bledzie", {}},
        {"obj", {}},
    };
    return kCases;
}

}  // namespace katalog::testing

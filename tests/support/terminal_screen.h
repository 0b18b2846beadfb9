#pragma once
// What a terminal shows after being sent some text: a carriage return goes back to the start of
// the line and what follows overwrites it, a line end starts the next line. The progress of batch
// work is judged by what a person would see, not by the bytes that drew it.

#include <string>
#include <string_view>
#include <vector>

namespace katalog::testing {

// The screen's lines, trailing spaces dropped; the last is the line the cursor is on.
inline std::vector<std::string> ScreenLines(std::string_view written) {
    std::vector<std::string> lines(1);
    size_t column = 0;
    for (const char c : written) {
        if (c == '\r') {
            column = 0;
        } else if (c == '\n') {
            lines.emplace_back();
            column = 0;
        } else {
            std::string& line = lines.back();
            if (column < line.size()) {
                line[column] = c;
            } else {
                line += c;
            }
            ++column;
        }
    }
    for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
    return lines;
}

}  // namespace katalog::testing

#pragma once
// Finding objects of a list by name and caption: one matcher for the viewer's search field and
// `katalog-tool find`, so that both choose the same objects in the same order.
//
// A query is words split on spaces; every word must occur, folded (search_folding.h), in the
// object's name or in one of its captions. Each word counts by where it was found, best first:
// a whole word of the name, the beginning of the name, anywhere in the name, a caption. An object
// ranks by its weakest word, then by all its words together; equal objects keep the list's order.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace katalog {

// One object of the list as search sees it: its name (without the ".obj" ending) and its
// captions, decoded as the viewer shows them and folded.
struct SearchEntry {
    std::string name;
    std::vector<std::string> captions;  // one per variant; one when both variants agree
};

// `name` and the captions are bytes, as the folder and the file hold them.
SearchEntry MakeSearchEntry(std::string_view name, std::string_view monochrome_caption,
                            std::string_view colored_caption);

// Where a word was found, best first.
enum class WordMatch { WholeWordOfName, StartOfName, InsideName, Caption };

// How well an object matched: lower is better.
struct SearchRank {
    WordMatch weakest = WordMatch::WholeWordOfName;
    int total = 0;  // the sum of every word's WordMatch
    auto operator<=>(const SearchRank&) const = default;
};

class SearchQuery {
public:
    // `text` is UTF-8, or bytes read as the viewer reads captions.
    explicit SearchQuery(std::string_view text);

    // No words: every object matches, in the list's order.
    bool Empty() const { return words_.empty(); }

    // How `entry` matched, or nothing when one of the words is missing.
    std::optional<SearchRank> Rank(const SearchEntry& entry) const;

private:
    std::vector<std::string> words_;
};

// The positions in `entries` of the objects that match, best first, ties in the list's order.
std::vector<size_t> RankedMatches(const SearchQuery& query, std::span<const SearchEntry> entries);

}  // namespace katalog

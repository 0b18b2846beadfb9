/*
 * Turns names, captions and queries into the same folded form and finds words in them by plain
 * byte search. Entries are folded when made and a query when constructed, so ranking itself only
 * searches strings. For each word, Rank tries the name first and falls back to the captions;
 * RankedMatches then sorts the ranks together with the list positions. Both sides must go through
 * DisplayText and FoldForSearch alike, or equal texts would stop matching.
 */
#include "object_search.h"

#include <algorithm>
#include <utility>

#include "ascii_case.h"
#include "caption_text.h"
#include "search_folding.h"

namespace katalog {

namespace {

// Letters and digits in any script: every byte of a multi-byte character counts as one.
bool IsWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z');
}

// The best place of `word` in `name`, or nothing when it is not there.
std::optional<WordMatch> NameMatch(std::string_view name, std::string_view word) {
    std::optional<WordMatch> best;
    // The search goes on past a weaker hit because a later one may be better: "bar" in "barn bar"
    // first gives StartOfName, then WholeWordOfName at 5. `word` must not be empty, since front()
    // and back() are read below.
    for (size_t at = name.find(word); at != std::string_view::npos; at = name.find(word, at + 1)) {
        const size_t end = at + word.size();
        // An edge also counts when the word's own outer byte is punctuation, so "(a" is a whole
        // word in "x(a)".
        const bool word_start = at == 0 || !IsWordByte(name[at - 1]) || !IsWordByte(word.front());
        const bool word_end = end == name.size() || !IsWordByte(name[end]) || !IsWordByte(word.back());
        if (word_start && word_end) return WordMatch::WholeWordOfName;
        best = std::min(best.value_or(WordMatch::InsideName),
                        at == 0 ? WordMatch::StartOfName : WordMatch::InsideName);
    }
    return best;
}

std::string_view WithoutEnding(std::string_view name) {
    constexpr std::string_view kEnding = ".obj";
    return EndsWithIgnoringCase(name, kEnding) ? name.substr(0, name.size() - kEnding.size()) : name;
}

}  // namespace

SearchEntry MakeSearchEntry(std::string_view name, std::string_view monochrome_caption,
                            std::string_view colored_caption) {
    SearchEntry entry{FoldForSearch(DisplayText(WithoutEnding(name))), {}};
    entry.captions.push_back(FoldForSearch(DisplayText(monochrome_caption)));
    // Compared before folding, so captions differing only in case are both kept; Rank needs just
    // one hit, so that changes no result.
    if (colored_caption != monochrome_caption)
        entry.captions.push_back(FoldForSearch(DisplayText(colored_caption)));
    return entry;
}

SearchQuery::SearchQuery(std::string_view text) {
    const std::string folded = FoldForSearch(DisplayText(text));
    std::string_view rest = folded;
    while (!rest.empty()) {
        const size_t start = rest.find_first_not_of(" \t");
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        // The last word has no blank after it; the clamp turns npos into the remaining length,
        // which remove_prefix requires.
        const size_t end = std::min(rest.find_first_of(" \t"), rest.size());
        words_.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end);
    }
}

std::optional<SearchRank> SearchQuery::Rank(const SearchEntry& entry) const {
    SearchRank rank;
    for (const std::string& word : words_) {
        std::optional<WordMatch> match = NameMatch(entry.name, word);
        if (!match) {
            const auto in_caption = [&](const std::string& caption) {
                return caption.find(word) != std::string::npos;
            };
            if (std::none_of(entry.captions.begin(), entry.captions.end(), in_caption)) return std::nullopt;
            match = WordMatch::Caption;
        }
        // Larger values are worse, hence max. Words found as WholeWordOfName and Caption give (3,
        // 3), which sorts after two InsideName hits at (2, 4).
        rank.weakest = std::max(rank.weakest, *match);
        rank.total += static_cast<int>(*match);
    }
    return rank;
}

std::vector<size_t> RankedMatches(const SearchQuery& query, std::span<const SearchEntry> entries) {
    std::vector<std::pair<SearchRank, size_t>> found;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (const std::optional<SearchRank> rank = query.Rank(entries[i])) found.emplace_back(*rank, i);
    }
    // The positions break ties, so the list's order is kept among equals.
    std::sort(found.begin(), found.end());
    std::vector<size_t> positions;
    positions.reserve(found.size());
    for (const auto& [rank, position] : found) positions.push_back(position);
    return positions;
}

}  // namespace katalog

/*
 * Checks the search over object names and captions from the bottom up. Text is folded to a plain
 * lower-case form, a query is ranked against a single entry, and RankedMatches then orders a list
 * of entries by those ranks. The caption tests compare ReadObjectCaptions with real loads of the
 * same file, so what is searched agrees with what a load leaves in the scene.
 */
#include "object_search.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "object_captions.h"
#include "reader.h"
#include "search_folding.h"
#include "temp_folder.h"

namespace katalog {
namespace {

struct FoldCase {
    std::string text;
    std::string folded;
};

class FoldForSearchFolds : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldForSearchFolds, CaseAndPolishLetters) {
    EXPECT_EQ(FoldForSearch(GetParam().text), GetParam().folded);
}

// Only the Polish letters lose their marks, so "Łódź" can be found by typing "lodz"; "É" becomes
// "é" and keeps its accent.
INSTANTIATE_TEST_SUITE_P(Cases, FoldForSearchFolds,
                         ::testing::Values(FoldCase{"", ""}, FoldCase{"Łódź", "lodz"},
                                           FoldCase{"ŁÓDŹ", "lodz"},
                                           FoldCase{"ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż", "acelnoszz acelnoszz"},
                                           FoldCase{"Semafor-2 (A_b)", "semafor-2 (a_b)"},
                                           // Other letters only lose their case.
                                           FoldCase{"ÉČŘŇĹŸ", "éčřňĺÿ"}, FoldCase{"Straße €", "straße €"},
                                           FoldCase{"\xf0\x9f\x9a\x82 X", "\xf0\x9f\x9a\x82 x"}));

struct RankCase {
    std::string query;
    std::string name;
    std::string monochrome;
    std::string colored;
    // Holds nullopt when some word of the query is found nowhere, which is different from a poor
    // rank.
    std::optional<SearchRank> rank;
};

class SearchQueryRanks : public ::testing::TestWithParam<RankCase> {};

TEST_P(SearchQueryRanks, ByWhereEachWordIs) {
    const RankCase& c = GetParam();
    // Query, name and captions go in unfolded, so the row also tests that both sides are folded
    // alike.
    EXPECT_EQ(SearchQuery(c.query).Rank(MakeSearchEntry(c.name, c.monochrome, c.colored)), c.rank);
}

using enum WordMatch;

// A rank holds the weakest place among the query's words, then a total over all of them, lower
// being better. For "lodz fabryczna" the first word is a whole word of the name (0) and the second
// is in a caption (3), giving Caption and 3. Underscores, hyphens and spaces bound words in a
// name, yet a query word may itself contain an underscore, as "a_b" does.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchQueryRanks,
    ::testing::Values(RankCase{"lodz", "Łódź.obj", "", "", SearchRank{WholeWordOfName, 0}},
                      RankCase{"lodz", "stacja_lodz-2.OBJ", "", "", SearchRank{WholeWordOfName, 0}},
                      RankCase{"lodz", "lodzka.obj", "", "", SearchRank{StartOfName, 1}},
                      RankCase{"lodz", "podlodzie.obj", "", "", SearchRank{InsideName, 2}},
                      // A later whole word beats an earlier part of a word.
                      RankCase{"lodz", "podlodzie lodz.obj", "", "", SearchRank{WholeWordOfName, 0}},
                      RankCase{"lodz", "x.obj", "Stacja Łódź", "", SearchRank{Caption, 3}},
                      RankCase{"lodz", "x.obj", "", "Stacja Łódź", SearchRank{Caption, 3}},
                      // Captions decoded as the viewer shows them: Windows-1250 when not UTF-8.
                      RankCase{"lodz", "x.obj", "\xa3\xf3\x64\x9f", "", SearchRank{Caption, 3}},
                      RankCase{"lodz", "\xa3\xf3\x64\x9f.obj", "", "", SearchRank{WholeWordOfName, 0}},
                      RankCase{"\xa3\xf3\x64\x9f", "lodz.obj", "", "", SearchRank{WholeWordOfName, 0}},
                      // Every word must be somewhere; the ending is not part of the name.
                      RankCase{"lodz kaliska", "lodz.obj", "Fabryczna", "", std::nullopt},
                      RankCase{"obj", "lodz.obj", "", "", std::nullopt},
                      RankCase{"lodz fabryczna", "lodz.obj", "Fabryczna", "", SearchRank{Caption, 3}},
                      RankCase{" lodz\t  lodzka ", "lodzka.obj", "", "", SearchRank{StartOfName, 1}},
                      RankCase{"d k", "lodz k.obj", "", "", SearchRank{InsideName, 2}},
                      // Words hold any character but a space, and match it as it stands.
                      RankCase{"a_b", "x_a_b.obj", "", "", SearchRank{WholeWordOfName, 0}},
                      RankCase{"tor\x1b", "x.obj", "tor\x1bkolejowy", "", SearchRank{Caption, 3}}));

TEST(SearchQuery, WithoutWordsFindsEverything) {
    const SearchQuery query(" \t ");
    EXPECT_TRUE(query.Empty());
    // Without words the rank is the default one, not nullopt, so such a query filters nothing out.
    EXPECT_EQ(query.Rank(MakeSearchEntry("a.obj", "", "")), SearchRank{});
}

TEST(RankedMatches, OrdersByWeakestWordThenAllWordsThenTheList) {
    const std::vector<SearchEntry> entries = {
        MakeSearchEntry("semafor_a.obj", "tor", ""),    // sem: start, tor: caption
        MakeSearchEntry("tor.obj", "Semafor", ""),      // sem: caption, tor: whole word
        MakeSearchEntry("semafor_tor.obj", "", ""),     // sem: start, tor: whole word
        MakeSearchEntry("tarcza.obj", "tor", ""),       // sem missing
        MakeSearchEntry("x_semafor.obj", "", "tor 2"),  // sem: inside, tor: caption
        MakeSearchEntry("semafory.obj", "tor", ""),     // as semafor_a.obj, later in the list
    };
    // Entry 2 leads because its weakest word still starts a name word. The others all have a
    // caption match as their weakest, so the total decides: 3 for entry 1, 4 for entries 0 and 5,
    // 5 for entry 4. The tie keeps list order, and entry 3 drops out for lacking "sem".
    EXPECT_EQ(RankedMatches(SearchQuery("sem tor"), entries), (std::vector<size_t>{2, 1, 0, 5, 4}));
    // All ranks are equal here, so the list comes back in its own order.
    EXPECT_EQ(RankedMatches(SearchQuery(""), entries), (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
}

struct CaptionsCase {
    std::string text;
    std::string monochrome;
    std::string colored;
    std::optional<uint64_t> fault_line;
};

class ReadObjectCaptionsReads : public ::testing::TestWithParam<CaptionsCase> {};

// The captions a load of each variant leaves, bytes as they stand.
TEST_P(ReadObjectCaptionsReads, AsALoadOfEachVariant) {
    const testing::TempFolder folder;
    const CaptionsCase& c = GetParam();
    const ObjectCaptions captions = ReadObjectCaptions(folder.Write("f.obj", c.text));
    EXPECT_EQ(captions.monochrome, c.monochrome);
    EXPECT_EQ(captions.colored, c.colored);
    EXPECT_EQ(captions.fault ? std::optional(captions.fault->line) : std::nullopt, c.fault_line);
    // One scene serves both loads, so the second must replace the caption the first one left.
    Scene scene;
    for (const bool WantColor : {false, true}) {
        (void)LoadObjectFile(scene, folder.Path() / "f.obj", WantColor);
        EXPECT_EQ(scene.ObjCaption, WantColor ? c.colored : c.monochrome);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadObjectCaptionsReads,
    ::testing::Values(CaptionsCase{"", "", "", std::nullopt},
                      CaptionsCase{"caption  A  b \nline 0 0 1 1 1 0 0\ncaption C\n", "C", "C", std::nullopt},
                      CaptionsCase{"monochrome\ncaption M\ncolored\ncaption K\n", "M", "K", std::nullopt},
                      CaptionsCase{"caption \xb3\x1b\r\n", "\xb3\x1b", "\xb3\x1b", std::nullopt},
                      CaptionsCase{"caption A\nline 0 0 x 1 1 0 0\ncaption B\n", "A", "A", 2},
                      CaptionsCase{"caption A\ncolored\nline 0 0 x\nboth\ncaption B\n", "B", "A", 3}));

TEST(ReadObjectCaptions, ThrowsWhenTheFileCannotBeOpened) {
    const testing::TempFolder folder;
    // A file that cannot be opened throws, whereas a fault in its text is returned beside the
    // captions read so far.
    EXPECT_THROW(ReadObjectCaptions(folder.Path() / "gone.obj"), OpenError);
}

}  // namespace
}  // namespace katalog

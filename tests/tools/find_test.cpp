// `katalog-tool find` run as a process: the shared table of queries, the printed fields, the exit
// statuses and wrong arguments.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "search_catalogue.h"
#include "temp_folder.h"
#include "tool_run.h"

namespace katalog {
namespace {

using testing::RunTool;
using testing::TempFolder;

// Splits at white space, so a query of two words reaches the tool as two arguments, as a shell
// would pass it unquoted.
std::vector<std::string> Words(const std::string& query) {
    std::istringstream in(query);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The first field of every line.
std::vector<std::string> FoundNames(const std::string& out) {
    // A line without a tab is taken whole, because find() then gives npos. The order of the lines
    // is kept, and the comparison with the table depends on it.
    std::vector<std::string> names;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) names.push_back(line.substr(0, line.find('\t')));
    return names;
}

TEST(Find, FindsWhatTheTableOfQueriesSays) {
    const TempFolder folder;
    testing::WriteSearchCatalogue(folder.Path());
    for (const testing::SearchCase& c : testing::SearchCases()) {
        std::vector<std::string> args = {"find"};
        for (const std::string& word : Words(c.query)) args.push_back(word);
        // The folder to search comes last, after the words of the query.
        args.push_back(".");
        const auto run = RunTool(folder.Path(), args);
        EXPECT_EQ(FoundNames(run.out), c.names) << c.query;
        // One file of the catalogue is faulty, whatever the query.
        EXPECT_EQ(run.status, 1) << c.query;
        // The path starts with "./" because the folder was given as ".", whereas the names on
        // standard output carry no folder. Matches that were found do not turn the status back to
        // 0.
        EXPECT_EQ(run.err, "./uszkodzony.obj:2: line: field 3 (x2): \"x\" is not a real number\n") << c.query;
    }
}

TEST(Find, PrintsCaptionsAsTheViewerShowsThem) {
    const TempFolder folder;
    testing::WriteSearchCatalogue(folder.Path());
    // Each row holds the whole output: the file name, then its captions, with a tab between
    // fields. A file without a caption keeps the tab and an empty field, as the last row shows.
    // That row also finds Ł and ą by plain l and a.
    const struct {
        std::string query;
        std::string out;
    } cases[] = {
        {"tarcza", "tarcza.obj\tTarcza ostrzegawcza\tTarcza zielona\n"},
        {"zwrotnica", "zwrotnica.obj\tZwrotnica łukowa\n"},
        // A control character shows as its picture and splits nothing.
        {"wykolejnica", "wykolejnica.obj\tPrzejazd\u241bkolejowy\n"},
        {"lacznik", "Łącznik.obj\t\n"},
    };
    // The status is left out here, since the faulty file in the catalogue makes it 1.
    for (const auto& c : cases)
        EXPECT_EQ(RunTool(folder.Path(), {"find", c.query, "."}).out, c.out) << c.query;
}

TEST(Find, NamesWithTabsStayOneField) {
    const TempFolder folder;
    if (!folder.WriteIfNameable("a\tb.obj", "caption x\n")) GTEST_SKIP() << "this system names no file so";
    const auto run = RunTool(folder.Path(), {"find", "a", "."});
    // The tab in the name is printed as its picture, U+2409, so the one real tab still parts name
    // from caption.
    EXPECT_EQ(run.out, "a\u2409b.obj\tx\n");
    EXPECT_EQ(run.status, 0);
}

TEST(Find, ReportsWhatItCannotRead) {
    const TempFolder folder;
    const auto missing = RunTool(folder.Path(), {"find", "x", "nowhere"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("nowhere"), std::string::npos) << missing.err;
    EXPECT_EQ(missing.out, "");
    // In turn: nothing after the subcommand, one argument where both a query and a path are
    // needed, and an option that find does not take.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"find"}, {"find", "."}, {"find", "--color", "x", "."}}) {
        const auto wrong = RunTool(folder.Path(), args);
        EXPECT_EQ(wrong.status, 2);
        EXPECT_NE(wrong.err.find("Usage:"), std::string::npos) << wrong.err;
    }
}

}  // namespace
}  // namespace katalog

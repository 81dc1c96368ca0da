/*
 * Runs the table checker over small files held in memory and compares its mistakes, word for word
 * and with line and column, with what each broken table should give. Two row types declared here
 * register their references and rules through TARN_TABLE, and one standing rule asks for a first
 * trip. Each test builds its files with tableText or ourPart and hands them to mistakesIn, which
 * adds default tables, runs checkTables and keeps the mistakes of the tables asked for. The
 * expected line numbers depend on the layout of the built text: table line, column line if there
 * are columns, then the rows.
 */
#include <gmock/gmock.h>

#include "data/TableDefinition.h"
#include "data/check/CheckTables.h"
#include "tests/support/TestTables.h"

namespace tarn {

// Filled from an inner brace list in field order, so {9,5} is day 9 at place 5.
struct Visit {
    int day;
    int place;
};

struct TAB_Trip {
    int id;
    int Place;
    List<Visit> u_Visits;
    List<List<ItemCount>> u_Costs;
    int Group;
};

// The costs need no line here: their items are held against TAB_Item all the same, as the test
// with item 8002 shows. A target with a dot names a column, so Group must equal the Place of some
// trip rather than an id.
TARN_TABLE(TAB_Trip) {
    table.refers(&TAB_Trip::Place, "TAB_Place");
    table.refers(&TAB_Trip::u_Visits, &Visit::place, "TAB_Place");
    table.refers(&TAB_Trip::Group, "TAB_Trip.Place");
    table.check([](const TAB_Trip& row, DataCheck& check) {
        // Calling front() on a row without visits raises an error, which the checker reports as a
        // mistake of that row instead of stopping.
        check.require(row.u_Visits.front().day > 0, row, "u_Visits", "days count from 1");
    });
}

/// Parts 1 to 3 are ours, one a feature, and say so; a studio's parts follow.
struct TAB_Note {
    int id;
    std::string_view s_Text;
};

TARN_TABLE(TAB_Note) {
    table.ownPartsMarked();
}

namespace {

using Files = std::map<std::string, std::string>;
using test::tableText;
using testing::ElementsAre;

constexpr std::string_view kColumns = "Place, u_Visits, u_Costs, Group";

// The rule holds for each run of the checker in this file, so a test that gives no trip and asks
// for TAB_Trip also gets this mistake.
const DataRule kFirstTrip([](DataCheck& check) { check.requireRow<TAB_Trip>(1, "the first trip"); });

/// The mistakes in some tables of this test.
std::vector<std::string> mistakesIn(Files files,
                                    std::initializer_list<std::string_view> tables = {"TAB_Trip", "TAB_Place"}) {
    // try_emplace adds these defaults only where the test gave no such file. The map was passed by
    // value, so the test's own copy does not grow.
    files.try_emplace("src/data/TAB_Item_1.tab", tableText("TAB_Item", "Quality", {"8001: 1"}));
    files.try_emplace("src/data/TAB_Place_1.tab", tableText("TAB_Place", "s_Name", {"5: 'lake'"}));
    std::set<std::string> paths;
    for (const auto& file : files) paths.insert(file.first);
    const TableSource source{
        [&](const std::string& path) { return files.contains(path) ? std::optional(files.at(path)) : std::nullopt; }};

    std::vector<std::string> found;
    for (const DataMistake& mistake : checkTables(source, paths)) {
        // Paths must begin with the table folder, which is cut off to keep the expectations short.
        // Only the front is cut; a path named inside a message keeps its folder.
        const std::string_view file = std::string_view(mistake.file).substr(kTableFolder.size());
        // The checker also reports tables that a test has no interest in, such as those whose file
        // is missing, so without this filter the exact lists below would not match.
        if (std::ranges::any_of(tables, [&](std::string_view table) { return file.starts_with(table); })) {
            found.push_back(mistake.text().substr(kTableFolder.size()));
        }
    }
    return found;
}

TEST(DataCheck, NamesTheCellOfEachBrokenReferenceAndRule) {
    const std::string trips =
        tableText("TAB_Trip", kColumns,
                  {"1: 5, {{9,5}}, {{{8001,7}}}, 5", "2: 6, {{0,7}}, {{{8001,1},{8002,1}}}, 8", "3: 0, {}"});
    EXPECT_THAT(mistakesIn({{"src/data/TAB_Trip_1.tab", trips}}),
                ElementsAre("TAB_Trip_1.tab:4:16: Place: 6 is not in TAB_Place",
                            "TAB_Trip_1.tab:4:19: u_Visits: 7 is not in TAB_Place",
                            "TAB_Trip_1.tab:4:19: u_Visits: days count from 1",
                            "TAB_Trip_1.tab:4:28: u_Costs: 8002 is not in TAB_Item",
                            "TAB_Trip_1.tab:4:51: Group: 8 is not in TAB_Trip.Place",
                            testing::StartsWith("TAB_Trip_1.tab:5:1: id: a table list of 0 entries")));
}

// Row 3 ends part 1 and begins part 2 with equal cells, and is not reported; row 1 repeated
// further down is. Part 4 is never read because part 3 is absent, so its row is not checked
// either.
TEST(DataCheck, HoldsCarriedTablesToTheirPrefixesIdsAndNumbering) {
    EXPECT_THAT(
        mistakesIn({{"src/data/TAB_Place_1.tab", tableText("TAB_Place", "s_Name", {"1: 'a'", "2: 7", "3: 'c'"})},
                    {"src/data/TAB_Place_2.tab", tableText("TAB_Place", "", {"3: 'c'", "1: 'a'"})},
                    {"src/data/TAB_Place_4.tab", tableText("TAB_Place", "", {"9: 'z'"})}}),
        ElementsAre("TAB_Place_1.tab:4:17: s_Name: expected a text",
                    "TAB_Place_2.tab:3:1: row 1 is also at src/data/TAB_Place_1.tab:3",
                    "TAB_Place_4.tab:1:1: never read: files are numbered from 1 without gaps",
                    "TAB_Trip_1.tab:1:1: row 1 is missing: the first trip", "TAB_Trip_1.tab:1:1: the file is missing"));
}

// Every file opens with its table line, after any comments; its rows are checked all the same.
TEST(DataCheck, RefusesAFileThatDoesNotOpenWithItsTableLine) {
    const std::string first = tableText("TAB_Place", "s_Name", {"1: 'a'"});
    // Cuts up to and including the first line break, which takes away just the table line.
    const auto withoutTableLine = [](std::string text) { return text.substr(text.find('\n') + 1); };
    EXPECT_THAT(mistakesIn({{"src/data/TAB_Place_1.tab", first},
                            {"src/data/TAB_Place_2.tab",
                             "-- ours: arena/\n" + withoutTableLine(tableText("TAB_Place", "", {"2: 7", "3: 'c'"}))},
                            {"src/data/TAB_Place_3.tab", "-- nothing but a comment\n"}},
                           {"TAB_Place"}),
                ElementsAre("TAB_Place_2.tab:2:1: the file does not begin with TAB_Place = TAB_Place or {}",
                            "TAB_Place_2.tab:2:17: s_Name: expected a text",
                            "TAB_Place_3.tab:1:1: the file does not begin with TAB_Place = TAB_Place or {}"));
}

/// A part of ours says so on its first line, which the loader reads as a comment.
std::string ourPart(std::string_view folder, std::string_view columns, std::initializer_list<std::string_view> rows) {
    return fmt::format("{} {}\n{}", kOwnPartMark, folder, tableText("TAB_Note", columns, rows));
}

TEST(DataCheck, FindsARowThatTwoOfOurPartsGiveAndLetsAStudioReplaceAny) {
    Files files{{"src/data/TAB_Note_1.tab", ourPart("", "s_Text", {"1: 'shared'", "2: 'also shared'"})},
                {"src/data/TAB_Note_2.tab", ourPart("login/", "", {"10: 'login'", "1: 'login'"})},
                {"src/data/TAB_Note_3.tab", ourPart("battle/", "", {"20: 'battle'", "2: 'also shared'"})},
                {"src/data/TAB_Note_4.tab", tableText("TAB_Note", "", {"1: 'studio'", "20: 'studio'"})},
                {"src/data/TAB_Note_5.tab", tableText("TAB_Note", "", {"20: 'later studio'"})}};
    // Row 1 differs between parts 1 and 2, row 2 is equal in 1 and 3, and both are reported, the
    // first with a note on its cells. Parts 4 and 5 carry no mark, so they may repeat rows 1 and
    // 20, even one after the other.
    EXPECT_THAT(mistakesIn(files, {"TAB_Note"}),
                ElementsAre("TAB_Note_2.tab:4:1: row 1 is also at src/data/TAB_Note_1.tab:4, with "
                            "other cells",
                            "TAB_Note_3.tab:4:1: row 2 is also at src/data/TAB_Note_1.tab:5"));

    // A part of ours after a studio's would have its repeated rows taken for the studio's.
    files["src/data/TAB_Note_6.tab"] = ourPart("arena/", "", {"30: 'arena'"});
    EXPECT_THAT(mistakesIn(files, {"TAB_Note"}),
                testing::Contains("TAB_Note_6.tab:1:1: a part of ours after part 4, which is not ours: the parts of "
                                  "ours come first"));

    // Without part 2 the reading ends after part 1. The repeated row 2 and the misplaced part 6
    // are then no longer mentioned, only that the files are not read.
    files.erase("src/data/TAB_Note_2.tab");
    EXPECT_THAT(mistakesIn(files, {"TAB_Note"}),
                ElementsAre("TAB_Note_3.tab:1:1: never read: files are numbered from 1 without gaps",
                            "TAB_Note_4.tab:1:1: never read: files are numbered from 1 without gaps",
                            "TAB_Note_5.tab:1:1: never read: files are numbered from 1 without gaps",
                            "TAB_Note_6.tab:1:1: never read: files are numbered from 1 without gaps"));
}

TEST(DataCheck, RefusesTwoDoorsOnOneButton) {
    // Doors that the city's activity bar lists have no button, and may be many.
    const std::string doors =
        tableText("TAB_OpenShow", "s_Name, s_BtnName, s_ImageName, Type, OpenType, u_OpenParms, s_Icon, s_UiName",
                  {"6: 'city', 'Button_btn_func6', '', 3, 1, {1}, '', 'UICity'",
                   "13: 'shop', '', '', 5, 1, {1}, 'a', 'UIShop'", "14: 'gifts', '', '', 5, 1, {1}, 'b', 'UIGifts'",
                   "15: 'bag', 'Button_btn_func6', '', 3, 1, {1}, '', 'UIBag'"});
    EXPECT_THAT(mistakesIn({{"src/data/TAB_OpenShow_1.tab", doors}}, {"TAB_OpenShow"}),
                ElementsAre("TAB_OpenShow_1.tab:6:28: s_BtnName: row 6 has this button already"));
}

TEST(DataCheck, ReportsAColumnThatTheRowTypeNeeds) {
    // The misspelt Grup leaves the type's Group without a column. This is reported once, at the
    // column line, with -1 as the id because no single row is at fault.
    const std::string trips = tableText("TAB_Trip", "Place, u_Visits, u_Costs, Grup", {"1: 5, {{1,5}}"});
    EXPECT_THAT(mistakesIn({{"src/data/TAB_Trip_1.tab", trips}}),
                ElementsAre("TAB_Trip_1.tab:2:1: 配置表问题,table=TAB_Trip,ID=(-1),没有字段名Group,请检测配置表"));
}

}  // namespace
}  // namespace tarn

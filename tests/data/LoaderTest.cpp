/*
 * Drives the table loader with text held in memory: a test puts rows into the TestTables file map,
 * the first g_tab or g_tabSrc call for a row type parses them, and the test then reads the rows or
 * the captured log. Order matters, because what the first use finds is kept, so files and review
 * mode have to be set before it. The malformed lines each get fresh tables for the same reason.
 */
#include <gmock/gmock.h>

#include "data/TableDefinition.h"
#include "data/Texts.h"
#include "data/tables/TextTables.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Errors.h"
#include "tests/support/TestTables.h"

namespace tarn {

// The members stand in another order than kColumns lists them, so a loader that matched cells by
// position would fail.
struct TAB_Probe {
    int id;
    int Level;
    std::string_view s_Name;
    List<ItemCount> u_Cost;
    List<List<int>> u_Grid;
    double f_Weight;
    std::optional<Band> u_Band;
    List<AnyCell> u_Mixed;
    std::optional<int> Bonus;
};

TARN_TABLE(TAB_Probe) {}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Carried has no member in TAB_Probe. Its cell still takes up a place in the row and is checked as
// an integer, then dropped.
constexpr std::string_view kColumns = "s_Name, Level, Carried, u_Cost, u_Grid, f_Weight, u_Band, u_Mixed, Bonus";

std::vector<int> idsOf(List<TAB_Probe> rows) {
    std::vector<int> ids;
    for (const TAB_Probe& row : rows) ids.push_back(row.id);
    return ids;
}

struct Loader : testing::Test {
    void addFile(const std::string& path, std::string_view columns, std::initializer_list<std::string_view> rows) {
        tables.files[path] = test::tableText("TAB_Probe", columns, rows);
    }

    test::TestTables tables;
    test::CapturedLog log;
};

TEST_F(Loader, BindsEveryKindOfCellByColumnName) {
    // An escape takes at most three decimal digits, so \1281 is byte 128 followed by the character
    // 1. Row 8 ends before Bonus and has a trailing comma, and both are accepted.
    tables.replace(
        "TAB_Probe", kColumns,
        {R"(7: 'a\n"b"\227\128\1281', -3, 9, {{8001,5000000000},{1001,5}}, {{},{1,2}}, -2.5, {1,10}, {'x',2,.5,{3}}, 0)",
         "8: '', 1, 9, {{}}, {}, 3, {}, {{}},"});

    const TAB_Probe& full = *g_tab<TAB_Probe>(7);
    EXPECT_EQ(full.s_Name, "a\n\"b\"　1");
    EXPECT_EQ(full.Level, -3);
    EXPECT_THAT(full.u_Cost, ElementsAre(ItemCount{8001, 5000000000}, ItemCount{1001, 5}));
    EXPECT_THAT(full.u_Grid, ElementsAre(ElementsAre(), ElementsAre(1, 2)));
    EXPECT_EQ(full.f_Weight, -2.5);
    EXPECT_EQ(full.u_Band->max, 10);
    EXPECT_EQ(full.u_Mixed[0].text(), "x");
    EXPECT_EQ(full.u_Mixed[1].integer(), 2);
    EXPECT_EQ(full.u_Mixed[2].number(), 0.5);
    // nth counts from 1 while [] counts from 0, so nth(4) is the fourth cell, {3}.
    EXPECT_EQ(full.u_Mixed.nth(4).list().front().integer(), 3);
    EXPECT_EQ(full.Bonus, 0);

    const TAB_Probe& bare = *g_tab<TAB_Probe>(8);
    EXPECT_TRUE(bare.u_Cost.empty() && bare.u_Mixed.empty());
    EXPECT_EQ(bare.f_Weight, 3);
    EXPECT_FALSE(bare.u_Band || bare.Bonus);
    EXPECT_EQ(log.text, "load ...src.data.TAB_Probe\n");
}

TEST_F(Loader, LookUpsAreChecked) {
    tables.replace("TAB_Probe", kColumns, {"1: 'a', 1, 0, {{1,2}}"});

    EXPECT_FALSE(g_tab<TAB_Probe>(-1));
    // Cut to 32 bits this id would be 1, a row that exists, so the range has to be checked before
    // any narrowing.
    EXPECT_FALSE(g_tab<TAB_Probe>((int64_t{1} << 32) + 1));
    EXPECT_EQ(test::failureOf([] { return g_tab<TAB_Probe>(2)->Level; }), "TAB_Probe has no row 2");
    EXPECT_THROW(g_tab<TAB_Probe>(1)->u_Cost[1], Error);
    EXPECT_THROW(g_tab<TAB_Probe>(1)->u_Cost.nth(0), Error);
    EXPECT_THROW(g_tab<TAB_Probe>(1)->u_Grid.back(), Error);
}

TEST_F(Loader, ReadingALoadedTableAllocatesNothing) {
    tables.replace("TAB_Probe", kColumns, {"1: 'a name too long for a small string', 1, 0, {{1,2}}"});
    // Loads the table before the counter starts, otherwise the parsing would be counted too.
    ASSERT_TRUE(g_tab<TAB_Probe>());

    const test::AllocationCounter allocations;
    const bool read = !g_tab<TAB_Probe>(2) && g_tab<TAB_Probe>(1)->s_Name == g_tabSrc<TAB_Probe>().front().s_Name;
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_TRUE(read);
}

TEST_F(Loader, JoinsNumberedFilesUpToTheFirstGap) {
    addFile("src/data/TAB_Probe_1.tab", kColumns, {"5: 'old'", "0: 'zero'", "2: 'b'"});
    addFile("src/data/TAB_Probe_2.tab", "", {"2: 'b'", "1: 'a'", "5: 'new'"});
    addFile("src/data/TAB_Probe_4.tab", "", {"3: 'beyond the gap'"});

    // Rows come out in id order and a later file wins for a repeated id. g_tabSrc leaves out row
    // 0, which rows() includes.
    EXPECT_THAT(idsOf(g_tabSrc<TAB_Probe>()), ElementsAre(1, 2, 5));
    EXPECT_THAT(idsOf(g_tab<TAB_Probe>().rows()), ElementsAre(0, 1, 2, 5));
    EXPECT_EQ(g_tab<TAB_Probe>(5)->s_Name, "new");
    // Counts the unbroken run of ids from 1: there are rows 1 and 2 but no 3, so row 5 is not
    // counted.
    EXPECT_EQ(g_tab<TAB_Probe>().count(), 2);
}

TEST_F(Loader, ATableWithoutFilesIsEmptyAndNotLookedForAgain) {
    EXPECT_FALSE(g_tab<TAB_Probe>());
    tables.replace("TAB_Probe", kColumns, {"1: 'late'"});
    EXPECT_TRUE(g_tabSrc<TAB_Probe>().empty());
}

TEST_F(Loader, ReviewModeCountsAtFirstUse) {
    addFile("src/data/TAB_Probe_1.tab", kColumns, {"1: 'ordinary'"});
    addFile("src/datai/TAB_Probe_1.tab", kColumns, {"1: 'review'"});
    tables.reviewMode = true;
    EXPECT_EQ(g_tab<TAB_Probe>(1)->s_Name, "review");
    EXPECT_EQ(g_tab<TAB_local>(1990)->s_Describe_cn, "用户协议");
    tables.reviewMode = false;
    EXPECT_EQ(g_tab<TAB_Probe>(1)->s_Name, "review");
}

TEST(MalformedLine, IsLoggedAndSkipped) {
    const std::string cells = "TAB_Probe[2] = {'a', 1, 0, ";
    // The number is the column, from 1, at which reading stopped: in the 1.5 case the cell begins
    // at 22. Of the 100000 braces the ninth, at column 51, is refused, so the nesting cannot grow
    // with the input.
    const std::pair<std::string, std::string_view> cases[] = {
        {"os.remove('save')", "1: the line does not begin with the table's name"},
        {"TAB_Probe = run()", "13: expected the table's name"},
        {"TAB_Probe[-2] = {}", "13: not a row id"},
        {"TAB_Probe[2] = {'a'} run()", "22: expected the end of the line"},
        {"TAB_Probe[2] = {'a, 1}", "17: s_Name: the text is not closed"},
        {"TAB_Probe[2] = {'\\256'}", "19: s_Name: the escape is not a byte"},
        {"TAB_Probe[2] = {'a\\", "20: s_Name: unknown escape"},
        {"TAB_Probe[2] = {'a', 1.5}", "22: Level: expected an integer"},
        {"TAB_Probe[2] = {'a', 3000000000}", "22: Level: the number is out of range"},
        {"TAB_Probe[2] = {'a', 1, 'x'}", "25: Carried: expected an integer"},
        {"TAB_Probe[2] = {'a', 1", "23: Level: expected , or }"},
        {cells + "{{1}}}", "31: u_Cost: the list has too few entries"},
        {cells + "{{1,2,3}}}", "34: u_Cost: the list has too many entries"},
        {cells + "{}, {}, nan}", "36: f_Weight: expected a number"},
        {cells + "{}, {}, 0, {}, " + std::string(100000, '{'), "51: u_Mixed: lists are nested too deeply"},
        {cells + "{}, {}, 0, {}, {}, 0, 0}", "50: more cells than columns"},
    };
    for (const auto& [line, expected] : cases) {
        test::TestTables tables;
        test::CapturedLog log;
        // The bad line is the fourth of the file. Row 3 after it, ended by \r\n, must still load,
        // so a bad line costs only its own row.
        tables.files["src/data/TAB_Probe_1.tab"] =
            test::tableText("TAB_Probe", kColumns, {"1: 'before'"}) + line + "\nTAB_Probe[3] = {'after'}\r\n";

        EXPECT_THAT(idsOf(g_tabSrc<TAB_Probe>()), ElementsAre(1, 3)) << expected;
        EXPECT_EQ(g_tab<TAB_Probe>(3)->Level, 0);
        EXPECT_THAT(log.text, HasSubstr("src/data/TAB_Probe_1.tab:4:" + std::string(expected)));
    }
}

TEST_F(Loader, TextsAndColours) {
    tables.replace("TAB_Describe", "s_Describe_cn", {"1: 'a'", "2: ''", "3: "});
    EXPECT_EQ(g_getStrById(TextId{1}), "a");
    EXPECT_EQ(g_getStrById(TextId{2}), "");
    for (const int id : {3, 4, -1}) EXPECT_EQ(g_getStrById(TextId{id}), "???");

    EXPECT_EQ(g_getColor(14), Color::rgb(0x313c4d));
    EXPECT_EQ(g_getColor(15), kWhite);
    EXPECT_EQ(g_convertColor("#20cf9b"), Color::rgb(0x20cf9b));
    // Digits fill the channels from the right, and a channel that is absent or unreadable counts
    // as ff, so DE00 and 1z00ff both get full red.
    EXPECT_EQ(g_convertColor("DE00"), Color::rgb(0xffde00));
    EXPECT_EQ(g_convertColor("1z00ff"), Color::rgb(0xff00ff));
    EXPECT_EQ(g_convertColor(""), kWhite);

    // The alpha of 128 is ignored and comes out as 1. 0x33 is 51, and 51 / 255 = 0.2.
    EXPECT_EQ(g_3bTo4f(Color::rgb(0xff0033, 128)), (FloatColor{1, 0, 0.2f, 1}));
    EXPECT_EQ(g_3bTo4f(std::nullopt), (FloatColor{1, 1, 1, 1}));
}

}  // namespace
}  // namespace tarn

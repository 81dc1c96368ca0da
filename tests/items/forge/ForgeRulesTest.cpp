// What the forge lists and shows, over rows of the tests' own.
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "base/Calendar.h"
#include "base/Clock.h"
#include "data/tables/ForgeTables.h"
#include "data/tables/SkillTables.h"
#include "items/rules/Forge.h"
#include "proto/item.pb.h"
#include "tests/cache/Model.h"
#include "tests/support/TestTables.h"

namespace tarn::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

// Checks the pure functions that turn table rows and server replies into what the forge and the
// skill book show, with no server involved. The constructor swaps small hand-made rows into the
// item, recipe, colour and skill tables, and each test then calls a function that looks its rows
// up by id or is handed one. GoogleTest builds a new fixture for each test, so the rows are put in
// place afresh every time. Expected values in the tests are worked out from these rows, so
// changing one row can break several tests at once.
struct ForgeRules : testing::Test {
    ForgeRules() {
        tables.replace("TAB_Item", "s_Name, Quality, Star, ItemType, ButtonType",
                       {"11: '剑', 2, 1, 4001, 1", "12: '好剑', 3, 2, 4001, 1", "13: '盔', 2, 1, 4003, 1",
                        "14: '剑图', 3, 0, 4001, 2", "8001: '金币', 3, 0, 8001, 0", "8028: '精华', 4, 0, 8028, 0"});
        // A recipe's key is the item it makes: row 12 turns three of item 11 and 1056 of item 8001
        // into one item 12. Row 12 stands before row 11 so that a listing in row order would fail.
        tables.replace("TAB_EquipComp", "NeedNum, u_Consume, NeeditemId",
                       {"12: 3, {{8001,1056}}, 11", "11: 3, {{8001,500}}, 10", "13: 3, {{8001,500}}, 10",
                        "14: 3, {{8001,500}}, 10", "15: 3, {{8001,500}}, 10"});
        tables.replace("TAB_Color", "s_Color", {"3: '49C5FF'", "4: 'BE69FF'"});
        // The first list in the last column drives the job badge and the second the special badge.
        // Skill 4 has an empty first list and skill 6 an empty second one, which are different
        // cases: the first keeps a skill out of the catalogue, the second only leaves a badge
        // blank.
        tables.replace(
            "TAB_Skill", "s_Name, Quality, Level, GroupID, u_Rarity",
            {"1: '甲', 1, 1, 10, {{1},{1},{}}", "2: '乙', 1, 1, 20, {{3},{3},{}}", "3: '丙', 2, 1, 30, {{2},{5},{}}",
             "4: '丁', 3, 1, 40, {{},{2},{}}", "5: '戊', 4, 1, 50, {{4},{0},{}}", "6: '己', 1, 2, 10, {{2},{},{}}"});
    }
    TestTables tables;
};

TEST_F(ForgeRules, ATypeTabListsTheEquipmentOfItsTypeThatRecipesMake) {
    // The match is exact, so it also proves that 14 stays out: that row has type 4001 and a
    // recipe, but Star 0 and ButtonType 2. The three fields are id, quality and star.
    EXPECT_THAT(forgeEntries(4001), ElementsAre(FieldsAre(11, 2, 1), FieldsAre(12, 3, 2)));  // by id, not row order
    EXPECT_THAT(forgeEntries(4003), ElementsAre(FieldsAre(13, 2, 1)));
    EXPECT_THAT(forgeEntries(4002), IsEmpty());  // 14 is no equipment, 15 has no row
}

TEST_F(ForgeRules, TheComposeCountStartsAtWhatThePiecesAllowAndStaysWithinIt) {
    // Recipe 12 needs three pieces, so 7 owned allow 7 / 3 = 2 composes with one piece over, and 4
    // owned allow one.
    const TAB_EquipComp& recipe = *g_tab<TAB_EquipComp>(12);
    const struct {
        int64_t owned, largest;
        double fill;
        bool reduce, add;
    } cases[] = {{0, 0, 0, false, false}, {3, 1, 1, false, false}, {4, 1, 1, false, false}, {7, 2, 1, true, false}};
    // The fill is capped at 1 however many pieces are owned. The count begins at its maximum, so
    // adding is refused in every row, and reducing is possible only from 2 upwards; with nothing
    // to make the count is 0 and both are off.
    for (const auto& [owned, largest, fill, reduce, add] : cases) {
        const ComposeFigures figures = composeFigures(recipe, owned);
        EXPECT_EQ(figures.largest, largest) << owned;
        EXPECT_DOUBLE_EQ(figures.fill, fill) << owned;
        const ComposeCount count = composeCountUpTo(figures.largest);
        EXPECT_EQ(count.value, largest);
        EXPECT_EQ(count.canReduce(), reduce) << owned;
        EXPECT_EQ(count.canAdd(), add) << owned;
    }
    EXPECT_DOUBLE_EQ(composeFigures(recipe, 2).fill, 2.0 / 3);
    // Steps past either end have no effect: from 1 a further reduction stays at 1, and two
    // additions under a maximum of 2 stop at 2.
    ComposeCount count = composeCountUpTo(2).reduced();
    EXPECT_EQ(count.value, 1);
    EXPECT_EQ(count.reduced().value, 1);
    EXPECT_EQ(count.added().added().value, 2);
}

TEST_F(ForgeRules, AOneKeyPreviewShowsOnlyWithSomethingToMakeAndAPrice) {
    const auto preview = [](const std::string& text) {
        return previewOf(parsed<item::MSG_ITEM_AUTO_COMPOSE_PRE_RESP>(text));
    };
    const ComposePreview full = preview(
        "item { itemid: 12 count: 2 } item { itemid: 11 count: 1 } cost { itemid: 11 count: 9 } "
        "cost { itemid: 8001 count: 2612 }");
    EXPECT_TRUE(full.worthShowing());
    EXPECT_THAT(full.cost, Optional(FieldsAre(8001, 2612)));  // the last cost entry
    EXPECT_THAT(full.items, ElementsAre(FieldsAre(12, 2), FieldsAre(11, 1)));
    // Either half alone is not enough: items without a cost, or a cost without items, keep the
    // preview hidden.
    EXPECT_FALSE(preview("item { itemid: 12 count: 2 }").worthShowing());
    EXPECT_FALSE(preview("cost { itemid: 8001 count: 1 }").worthShowing());
}

TEST_F(ForgeRules, AFailedRuneComposeNamesItsTwoConsolations) {
    const auto awards = [](const std::string& text) {
        const auto reply = parsed<item::MSG_ITEM_COMPOSE_RUNE_RESP>(text);
        return std::vector<item::Award>(reply.award().begin(), reply.award().end());
    };
    // The two halves take their arguments in different orders: id, colour, name, count for the
    // first award, and id, name, colour, count for the second. The colour comes from the item's
    // quality, so 8028 with quality 4 gives BE69FF and 8001 with quality 3 gives 49C5FF.
    const std::string pattern = "%s|%s|%s|%s;%s|%s|%s|%s";
    EXPECT_THAT(
        failedComposeText(pattern, awards("award { configid: 8028 count: 5 } award { configid: 8001 count: 500 }")),
        Optional(std::string("8028|BE69FF|精华|5;8001|金币|49C5FF|500")));  // the second's name comes first
    // There is no partial text: a single award, or an award whose item has no row, such as 99,
    // yields nothing at all.
    EXPECT_EQ(failedComposeText(pattern, awards("award { configid: 8028 count: 5 }")), std::nullopt);
    EXPECT_EQ(failedComposeText(pattern, awards("award { configid: 8028 count: 5 } award { configid: 99 count: 1 }")),
              std::nullopt);
}

TEST_F(ForgeRules, TheLogShowsTheNewestFirstWithItsLastPrice) {
    // The creation times arrive as 100, 300, 200, so the lines must come out as 300, 200, 100. The
    // entry of time 300 has no cost, which leaves its price unset instead of zero.
    const auto reply = parsed<item::MSG_ITEM_COMPOSE_LOG_RESP>(
        "log { compose { itemid: 11 count: 2 } cost { itemid: 10 count: 6 } cost { itemid: 8001 count: 1000 } "
        "create_time: 100 } log { compose { itemid: 12 count: 1 } create_time: 300 } "
        "log { compose { itemid: 13 count: 1 } compose { itemid: 12 count: 4 } create_time: 200 }");
    const std::vector<LogLine> lines = logLinesOf(reply);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0].made, ElementsAre(FieldsAre(12, 1)));
    EXPECT_EQ(lines[0].cost, std::nullopt);
    EXPECT_THAT(lines[1].made, ElementsAre(FieldsAre(13, 1), FieldsAre(12, 4)));  // in reply order
    EXPECT_THAT(lines[2].cost, Optional(FieldsAre(8001, 1000)));
    EXPECT_THAT(logLinesOf({}), IsEmpty());

    const SteppedClock clock;
    const int64_t moment = toTimestamp({.year = 2026, .month = 3, .day = 4, .hour = 5, .minute = 6, .second = 7});
    // The text must give back the calendar fields the moment was built from, each padded to two
    // digits, with a space and not a colon before the seconds.
    EXPECT_EQ(logTimeText(moment), "2026-03-04 05:06 07");
}

TEST(SkillBook, EachTabShowsItsOwnNamesAndIconsOfTheShippedSkills) {
    // This test does without the fixture, whose constructor would replace the skill rows. The
    // tables are declared first and so destroyed last, after the catalogue's pointers and the name
    // views, which own no text.
    const TestTables tables;
    const std::vector<const TAB_Skill*> catalogue = skillCatalogue();
    std::map<int, size_t> listed;
    std::map<int, std::set<std::string_view>> names;
    std::map<int, std::set<int>> icons;
    for (int tab = 1; tab <= std::ssize(kSkillBookQualities); ++tab) {
        for (const TAB_Skill* skill : skillsOfTab(catalogue, tab)) {
            ++listed[skill->GroupID];
            names[skill->GroupID].insert(skill->s_Name);
            icons[skill->GroupID].insert(skill->Icon);
        }
    }
    // Without this check an empty catalogue would pass, since the loop below would have nothing to
    // compare.
    ASSERT_FALSE(listed.empty());
    // A skill that several tabs list looks different on each: the tabs never show the same grid.
    for (const auto& [group, tabs] : listed) {
        SCOPED_TRACE(group);
        // The sets drop duplicates while the counter does not, so equal sizes mean that no name
        // repeats within the group. Listed three times with two names, a group would give 2
        // against 3 and fail.
        EXPECT_EQ(names[group].size(), tabs);
        EXPECT_EQ(icons[group].size(), tabs);
    }
}

TEST_F(ForgeRules, TheSkillBookListsSkillsWithAJobBadgeListByTheQualityOfItsTab) {
    const std::vector<const TAB_Skill*> catalogue = skillCatalogue();
    std::vector<int> ids;
    for (const TAB_Skill* skill : catalogue) ids.push_back(skill->id);
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 5, 6));  // 4 has no job badge list

    const auto idsOfTab = [&](int tab) {
        std::vector<int> shown;
        for (const TAB_Skill* skill : skillsOfTab(catalogue, tab)) shown.push_back(skill->id);
        return shown;
    };
    // Tabs go by position in the list of qualities, not by the quality itself: tab 1 shows quality
    // 1, tab 2 quality 3 and tab 3 quality 4. Skills 1 and 6 share group 10 and both appear, so a
    // tab does not merge a group.
    EXPECT_THAT(idsOfTab(1), ElementsAre(1, 2, 6));
    EXPECT_THAT(idsOfTab(2), IsEmpty());  // quality 3: 4 is not listed, and quality 2 has no tab at all
    EXPECT_THAT(idsOfTab(3), ElementsAre(5));
    EXPECT_THAT(idsOfTab(5), IsEmpty());

    // Some values have no picture: job 1, and special 0 or 1, give an empty name just as an empty
    // list does. Skill 3, with job 2 and special 5, gets both.
    const struct {
        int skill;
        std::string_view job, special;
    } badges[] = {{1, "", ""},
                  {2, "common_29.png", "common_131.png"},
                  {3, "common_28.png", "common_132.png"},
                  {5, "common_30.png", ""},
                  {6, "common_28.png", ""}};
    for (const auto& [skill, job, special] : badges) {
        EXPECT_EQ(jobBadge(*g_tab<TAB_Skill>(skill)), job) << skill;
        EXPECT_EQ(specialBadge(*g_tab<TAB_Skill>(skill)), special) << skill;
    }
}

}  // namespace
}  // namespace tarn::test

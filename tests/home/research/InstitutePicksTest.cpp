#include <map>

#include <gmock/gmock.h>

#include "home/research/rules/InstitutePicks.h"
#include "tests/support/TestTables.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kRising = 14404;
constexpr int kNamed = 24406;

struct InstitutePicks : testing::Test {
    /// Heroes 900 and up stand in a lineup or the resonance tower.
    HeldElsewhere held = [](const InstituteHero& hero) { return hero.id >= 900; };
    test::TestTables tables;
};

TEST_F(InstitutePicks, SlotsAreFilledFromTheHighestLevelWithFreeCopiesOnly) {
    // Two copies of the same hero, one of a named hero, three of race 1, two of any race.
    tables.replace("TAB_ElevateStar", "StarID, StarLevel, u_Consume1",
                   {"1: 14404, 4, {{0,4,2,3},{24406,4,1,3},{1,4,3,3}}"});
    const TAB_ElevateStar& row = *g_tab<TAB_ElevateStar>(1);
    const std::vector<InstituteHero> owned{
        {.id = 1, .configid = kRising, .lv = 30, .star = 4},
        {.id = 2, .configid = kRising, .lv = 90, .star = 4},                  // rises: the highest level
        {.id = 3, .configid = kRising, .lv = 50, .star = 4, .locked = true},  // never taken
        {.id = 900, .configid = kRising, .lv = 80, .star = 4},                // in a lineup: never taken
        {.id = 4, .configid = kRising, .lv = 10, .star = 3},                  // of another star
        {.id = 5, .configid = kRising, .lv = 20, .star = 4},
        {.id = 901, .configid = kNamed, .lv = 60, .star = 4},  // in the tower
        {.id = 6, .configid = kNamed, .lv = 40, .star = 4},
        {.id = 7, .configid = 11407, .lv = 70, .star = 4, .race = 1},  // race slots are the player's
    };
    const StarUpSlots slots = fillStarUpSlots(row, owned, held);
    EXPECT_EQ(slots.main, 2u);
    EXPECT_THAT(slots.sacrifices[0], ElementsAre(1, 5));
    EXPECT_THAT(slots.sacrifices[1], ElementsAre(6));
    EXPECT_THAT(slots.sacrifices[2], IsEmpty());
    EXPECT_EQ(fillStarUpSlots(row, {}, held).main, std::nullopt);
}

TEST_F(InstitutePicks, TheFirstShortItemIsNamed) {
    const std::map<int, int64_t> bag{{1001, 500}, {8005, 10}};
    const auto heldOf = [&](int id) { return bag.contains(id) ? bag.at(id) : 0; };
    tables.replace("TAB_ElevateStar", "u_Consume2",
                   {"1: {{1001,400},{8005,20},{8015,5}}", "2: {{1001,400}}", "3: {{}}", "4: {{8015,0}}"});
    EXPECT_EQ(firstShortItem(g_tab<TAB_ElevateStar>(1)->u_Consume2, heldOf), 8005);
    EXPECT_EQ(firstShortItem(g_tab<TAB_ElevateStar>(2)->u_Consume2, heldOf), std::nullopt);
    EXPECT_EQ(firstShortItem(g_tab<TAB_ElevateStar>(3)->u_Consume2, heldOf), std::nullopt);
    EXPECT_EQ(firstShortItem(g_tab<TAB_ElevateStar>(4)->u_Consume2, heldOf), std::nullopt);
}

TEST_F(InstitutePicks, TheDismissalListPutsWhatIsLeastValuedFirst) {
    const std::vector<InstituteHero> owned{
        {.id = 1, .lv = 1, .star = 1, .race = 1, .locked = true},
        {.id = 2, .lv = 1, .star = 1, .race = 1, .inMainLineup = true},
        {.id = 3, .lv = 5, .star = 2, .race = 1},
        {.id = 4, .lv = 1, .star = 2, .race = 1},
        {.id = 5, .lv = 1, .star = 2, .race = 4},
        {.id = 6, .lv = 1, .star = 2, .race = 5},
        {.id = 7, .lv = 1, .star = 2, .race = 5},
    };
    std::vector<uint64_t> ids;
    for (const InstituteHero& hero : dismissalOrder(owned)) ids.push_back(hero.id);
    EXPECT_THAT(ids, ElementsAre(4, 6, 7, 5, 3, 2, 1));
}

TEST_F(InstitutePicks, QuickSelectionLooksAtTheFirstFifteenAndTakesNoHeldHero) {
    std::vector<InstituteHero> listed;
    for (uint64_t id = 1; id <= 20; ++id) listed.push_back({.id = id, .star = 3});
    listed[1].star = 4;
    listed[2].locked = true;
    listed[3].id = 950;  // in the tower or a lineup
    const std::vector<uint64_t> chosen = quickDismissal(listed, held);
    EXPECT_EQ(chosen.size(), 12u);  // no later hero stands in for those left out
    EXPECT_EQ(chosen.front(), 1u);
    EXPECT_EQ(chosen.back(), 15u);
    EXPECT_THAT(quickDismissal({}, held), IsEmpty());
}

TEST_F(InstitutePicks, TheAutomaticPickKeepsTenThreeStarsOfARaceAndEveryHeldHero) {
    std::vector<InstituteHero> roster;
    for (uint64_t id = 1; id <= 12; ++id)
        roster.push_back({.id = id, .lv = static_cast<int>(id), .star = 3, .race = 2});
    for (uint64_t id = 21; id <= 31; ++id) roster.push_back({.id = id, .lv = 1, .star = 3, .race = 1});
    roster.push_back({.id = 40, .star = 2, .race = 3});
    roster.push_back({.id = 41, .star = 1, .race = 5, .locked = true});
    roster.push_back({.id = 960, .star = 2, .race = 3});  // in a lineup
    roster.push_back({.id = 42, .star = 4, .race = 3});
    roster.push_back({.id = 43, .star = 1, .race = 4});
    // Below three stars in roster order, then race 2's two highest in level, then race 1's last.
    EXPECT_THAT(automaticDismissal(roster, held), ElementsAre(40, 43, 11, 12, 31));

    roster[11].locked = true;  // the locked one is kept, and none other is put up in its place
    EXPECT_THAT(automaticDismissal(roster, held), ElementsAre(40, 43, 11, 31));
}

}  // namespace
}  // namespace tarn

// The rules of freeing heroes, of picking star-up materials and of a power that rose.
#include <limits>

#include <gmock/gmock.h>

#include "heroes/rules/Roster.h"
#include "heroes/rules/StarUpPicks.h"
#include "heroes/rules/Unloads.h"
#include "proto/hero.pb.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

// Checks rules that are plain functions of their arguments: which lineups a hero must leave, which
// picks fill a star-up slot, how picks become cost entries, and when a change of power counts as a
// gain. Small builders turn ids and flag letters into lineups and offers, and named turns picks
// back into short strings, so expected results read as text. The tests share constants and
// builders but no changing state, so they can run in any order.
constexpr int kMain = 1, kArenaDefence = 6, kCupDefence = 7, kTower = 3;

// Heroes fill the slots from the front. The copy has no bound check, so the list must not be
// longer than heroid.
Lineup lineupOf(int type, std::initializer_list<uint64_t> heroes) {
    Lineup lineup{.lineuptype = type};
    std::ranges::copy(heroes, lineup.heroid.begin());
    return lineup;
}

TEST(Unloads, ProtectedLineupsAreNamedOnceAndSavedWithoutTheHero) {
    const std::vector lineups{lineupOf(kMain, {5, 9}), lineupOf(kTower, {9}), lineupOf(kArenaDefence, {1, 2, 9, 3})};
    const std::vector<uint64_t> hero{9};
    // The third argument says that the hero is in the tower, the fourth that the tower itself is
    // asking. With both false, the kTower lineup that holds hero 9 does not set namesTower.
    const UnloadPlan plan = planUnload(hero, lineups, false, false);
    EXPECT_THAT(plan.places, ElementsAre(kMain, kArenaDefence));  // the tower team is not protected
    EXPECT_FALSE(plan.refusedBy);
    EXPECT_FALSE(plan.namesTower);
    ASSERT_EQ(plan.saves.size(), 2u);
    EXPECT_EQ(plan.saves[0], lineupOf(kMain, {5}));
    // The freed slot becomes 0 in place and the heroes behind it do not move up: {1, 2, 9, 3}
    // gives {1, 2, 0, 3}.
    EXPECT_EQ(plan.saves[1], lineupOf(kArenaDefence, {1, 2, 0, 3}));
}

TEST(Unloads, ALineupThatWouldBeLeftEmptyRefusesAndNothingIsSaved) {
    // Without hero 9 the first lineup still has 5, but {0, 9} becomes all zeros. That one refusal
    // also drops the save of the first lineup, so a plan is never half carried out.
    const std::vector lineups{lineupOf(kMain, {5, 9}), lineupOf(kCupDefence, {0, 9})};
    const std::vector<uint64_t> hero{9};
    const UnloadPlan plan = planUnload(hero, lineups, true, false);
    EXPECT_EQ(plan.refusedBy, kCupDefence);
    EXPECT_THAT(plan.saves, IsEmpty());
}

TEST(Unloads, TheTowerIsNamedUnlessItAsks) {
    const std::vector<uint64_t> hero{9};
    const std::vector lineups{lineupOf(kTower, {9})};
    struct Case {
        bool inTower, fromTower, named;
    };
    // The lineup holds hero 9 in all three cases, so the flags alone decide whether the tower is
    // named, and its lineup adds neither a place nor a save.
    for (const Case& c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        const UnloadPlan plan = planUnload(hero, lineups, c.inTower, c.fromTower);
        EXPECT_EQ(plan.namesTower, c.named) << c.inTower << c.fromTower;
        EXPECT_THAT(plan.places, IsEmpty());
        EXPECT_THAT(plan.saves, IsEmpty());
    }
}

PickCandidate hero(uint64_t id, int configid, std::string_view flags = "") {
    return {.pick = StarUpPick::hero(id),
            .configid = configid,
            .locked = (flags.find('L') != flags.npos),
            .heldElsewhere = (flags.find('H') != flags.npos),
            .inLineup = (flags.find('I') != flags.npos)};
}

PickCandidate card(uint64_t record, int unit) {
    return {.pick = StarUpPick::card(record, unit)};
}

// A hero reads as h and its id, a card as c, its record and its unit, so unit 1 of record 50 is
// c50.1.
std::vector<std::string> named(const std::vector<StarUpPick>& picks) {
    std::vector<std::string> names;
    for (const StarUpPick& pick : picks) {
        names.push_back(pick.kind == CostKind::Hero ? fmt::format("h{}", pick.id)
                                                    : fmt::format("c{}.{}", pick.id, pick.unit));
    }
    return names;
}

TEST(StarUpPicks, AutoPickSkipsLockedHeldAndOtherSlotsPicks) {
    StarUpNeedHeros choice(3);
    // The picks below are made for slot 1, so what slot 0 holds here counts as taken.
    choice.slots[0] = {StarUpPick::hero(2), StarUpPick::card(50, 2)};
    const std::vector offers{card(50, 2),     card(50, 1),     card(60, 1), hero(1, 7, "L"), hero(2, 7),
                             hero(3, 7, "H"), hero(4, 7, "I"), hero(5, 7),  hero(6, 7)};
    struct Case {
        std::string_view what;
        AutoPickRule rule;
        std::vector<std::string> picks;
    };
    // In the third case the two kept back are counted over all offers, even those that could not
    // be picked. The cards lose c50.2 and c50.1, the heroes h1 and h2, and four picks remain
    // although five are needed.
    const Case cases[] = {
        {"a unit another slot holds is passed over, then one unit a record", {.need = 3}, {"c50.1", "c60.1", "h4"}},
        {"heroes of any lineup are passed over", {.need = 3, .skipsAnyLineup = true}, {"c50.1", "c60.1", "h5"}},
        {"the first of each run are kept back", {.need = 5, .keepsFirstOfEachRun = 2}, {"c60.1", "h4", "h5", "h6"}},
        {"never more than the need", {.need = 1}, {"c50.1"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(named(autoPick(offers, choice, 1, c.rule)), c.picks) << c.what;
    }
}

TEST(StarUpPicks, ASlotKeepsItsOwnPicksFirstAndTakesOnlyWhatIsMissing) {
    StarUpNeedHeros choice(2);
    choice.slots[1] = {StarUpPick::hero(5)};
    const std::vector offers{hero(4, 7), hero(5, 7), hero(6, 7)};
    // h5 comes first though hero 4 is offered earlier, because slot 1 already holds it. One pick
    // is then missing and h4 fills it; with a need of 1 nothing is missing.
    EXPECT_EQ(named(autoPick(offers, choice, 1, {.need = 2})), (std::vector<std::string>{"h5", "h4"}));
    EXPECT_EQ(named(autoPick(offers, choice, 1, {.need = 1})), (std::vector<std::string>{"h5"}));
}

TEST(StarUpPicks, EveryPickIsOneCostEntryOfItsSlot) {
    StarUpNeedHeros choice(2);
    choice.slots[0] = {StarUpPick::hero(5), StarUpPick::card(50, 1), StarUpPick::card(50, 2)};
    const std::vector<CostList> costs = choice.costs();
    ASSERT_EQ(costs.size(), 2u);
    // A slot without picks still gets its own empty list, which keeps the index of a cost list
    // equal to the index of its slot.
    EXPECT_THAT(costs[1], IsEmpty());
    hero::CostIndex index;
    writeCosts(index, costs[0]);
    // The unit is not written, so two units of record 50 give two equal entries, and the number of
    // entries carries the amount.
    EXPECT_EQ(index.ShortDebugString(),
              "costdata { ctype: 1 id: 5 } costdata { ctype: 0 id: 50 } costdata { ctype: 0 id: 50 }");
}

TEST(PowerGain, OnlyARiseBetweenPowersAPlayerCanHaveShows) {
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min(), kMax = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t before, after;
        std::optional<int64_t> gain;
    };
    // From 0 to kMax is the largest gain that still fits. From -1 to kMax would be one more than
    // int64_t can hold, so a negative power has to be turned away before the subtraction.
    const Case cases[] = {
        {100, 250, 150},          {0, kMax, kMax},
        {250, 100, std::nullopt}, {100, 100, std::nullopt},
        {kMin, 5, std::nullopt},  // would overflow
        {-1, kMax, std::nullopt}, {kMin, kMin, std::nullopt},
        {5, kMin, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(powerGain(c.before, c.after), c.gain) << c.before << " -> " << c.after;
    }
}

}  // namespace
}  // namespace tarn::test

#include <gmock/gmock.h>

#include "battle/lineup/LineupDrafts.h"
#include "battle/lineup/LineupRules.h"
#include "tests/battle/lineup/Pools.h"
#include "tests/support/TestTables.h"

namespace tarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LineupRules : testing::Test {
    TestTables tables;
    HeroPool pool{{poolHero(1, 14404, 900), poolHero(2, 11407, 800), poolHero(3, 13303, 700), poolHero(4, 21301, 600),
                   poolHero(5, 22203, 500), poolHero(6, 14406, 400), poolHero(7, 24406, 300), poolHero(8, 14404, 850)}};
    Lineup lineup;

    Placement add(uint64_t id) { return addHero(lineup, pool, *pool.find(id)); }
};

TEST_F(LineupRules, AHeroTakesThePointItsJobLikesBestOncePerKind) {
    for (const uint64_t id : {1, 6, 7}) EXPECT_EQ(add(id), Placement::Placed);
    EXPECT_THAT(lineup.heroid, ElementsAre(0, 0, 0, 7, 0, 0, 1, 0, 6));
    EXPECT_EQ(add(8), Placement::SameHeroPresent);
    add(2);
    add(3);
    EXPECT_EQ(add(4), Placement::NoRoom);
    EXPECT_EQ(powerOf(lineup, pool), 900 + 400 + 300 + 800 + 700);
}

// Powers come from the server: a sum that would pass what 64 bits hold stops at the limit, step by step.
TEST(LineupPower, ASumPastTheLimitStopsThereAndAPlainSumIsUnchanged) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
    const TestTables tables;
    struct Case {
        std::vector<int64_t> powers;
        int64_t sum;
    };
    const Case cases[] = {
        {{900, 800, 700}, 2400},     {{kMost, kMost}, kMost}, {{kMost - 10, 6, 6}, kMost},
        {{kMost, 1, -5}, kMost - 5}, {{kLeast, -1}, kLeast},  {{kMost, kLeast}, -1},
    };
    for (const Case& entry : cases) {
        HeroPool pool;
        Lineup lineup;
        for (size_t i = 0; i < entry.powers.size(); ++i) {
            pool.heroes.push_back(poolHero(i + 1, 14404, entry.powers[i]));
            lineup.heroid.at(i) = i + 1;
        }
        EXPECT_EQ(powerOf(lineup, pool), entry.sum) << testing::PrintToString(entry.powers);
    }
}

TEST_F(LineupRules, TheAutomaticLineupSkipsTwinsTheDeadAndTheAssistant) {
    pool.assistant = lent(poolHero(9, 41501, 5000));
    fillAutomatically(lineup, pool);
    EXPECT_THAT(lineup.heroid, ElementsAre(0, 3, 0, 2, 0, 4, 5, 0, 1));

    pool.keepsWounds = true;
    pool.heroes[0] = wounded(pool.heroes[0], 0);
    fillAutomatically(lineup, pool);
    EXPECT_EQ(heroAt(lineup, 9), 8u);
}

TEST_F(LineupRules, AnotherFormationKeepsTheHeroesALentOneToo) {
    pool.assistant = lent(poolHero(9, 41501));
    lineup.heroid = {0, 1, 0, 9, 0, 0, 0, 0, 3};
    changeFormation(lineup, pool, 2);
    EXPECT_EQ(lineup.formationid, 2);
    EXPECT_THAT(lineup.heroid, ElementsAre(3, 0, 9, 1, 0, 0, 0, 0, 0));
}

TEST_F(LineupRules, LoadingDropsWhatCannotFight) {
    pool.heroes[0] = wounded(pool.heroes[0], 0);
    pool.heroes[1] = wounded(pool.heroes[1], 1);
    pool.assistant = wounded(poolHero(9, 41501), 0);
    lineup = {.formationid = 77, .heroid = {1, 2, 3, 9, 404}};
    dropUnavailable(lineup, pool);
    EXPECT_EQ(lineup, (Lineup{.formationid = 1, .heroid = {0, 2, 3, 9}}));
}

TEST_F(LineupRules, TheAssistantLeadsEveryList) {
    pool.assistant = lent(poolHero(9, 41501, 1));
    std::vector<uint64_t> ids;
    for (const PoolHero* hero : pool.listed(1)) ids.push_back(hero->id());
    EXPECT_THAT(ids, ElementsAre(9, 1, 8, 2, 3, 6));
}

TEST_F(LineupRules, TabsOpenWithThePlayersLevel) {
    EXPECT_THAT(editableLineupTypes(1, 7), ElementsAre(1));
    EXPECT_THAT(editableLineupTypes(1, 8), ElementsAre(1, 6));
    EXPECT_THAT(editableLineupTypes(1, 60), ElementsAre(1, 6, 9));
    EXPECT_THAT(editableLineupTypes(11, 60), ElementsAre(11));
}

TEST_F(LineupRules, AReloadReplacesOnlyDraftsWithoutUnsavedEdits) {
    PlayerRecord player;
    player.lineups = {{.lineuptype = 1, .heroid = {0, 1}}};
    LineupDrafts drafts(std::array{1}, player, pool);
    const Lineup edited{.heroid = {0, 2}};
    const Lineup fromElsewhere{.heroid = {0, 3}};

    drafts.replaceCurrent(edited);
    drafts.reload(player, pool);
    EXPECT_EQ(drafts.current(), edited);
    EXPECT_THAT(drafts.changedTypes(), ElementsAre(1));

    player.lineups = {edited};
    drafts.reload(player, pool);
    EXPECT_THAT(drafts.changedTypes(), IsEmpty());

    player.lineups = {fromElsewhere};
    drafts.reload(player, pool);
    EXPECT_EQ(drafts.current(), fromElsewhere);
}

}  // namespace
}  // namespace tarn::test

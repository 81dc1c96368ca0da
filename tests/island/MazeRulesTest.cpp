// The maze's rules as tables of cases: what each cell shows and does, the fighter picked anew, the kill goal, the
// raid, the skipped fights, the bosses an exorcism may strike, the buffs' lines and the choice of heroes.
#include "island/maze/MazeGoods.h"
#include "island/maze/MazeLineup.h"
#include "island/maze/MazeRules.h"
#include "tests/support/TestTables.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

// Checks the maze's rules by building their input in memory, passing it in and comparing what
// comes back. layer() gives the cell cases a first layer of mould 1 in which just the listed cells
// are open, and what a cell shows and which bosses live follow from that list. Many cases are rows
// walked by a loop that prints its inputs on failure. The line-up case instead drives one
// MazeLineup through a chain of touches, so its steps depend on their order.
MazeData layer(std::vector<int> opened) {
    return {.curlayer = 1, .maxlayer = 1, .mould = 1, .openpos = std::move(opened)};
}

TEST(MazeRules, EachCellShowsAndDoesWhatItsGuardsAllow) {
    const TestTables tables;
    using enum MazeTouch;
    struct Case {
        std::vector<int> opened;
        int cell;
        MazeTouch touch;
        bool collects;
    };
    // Cells run from 1 to 25 in rows of five, and the cases fit a 3 by 3 block round the outer
    // bosses at 7, 9, 17 and 19. Cell 3 lies in the blocks of 7 and 9, so both must fall; cell 1
    // lies in that of 7 alone.
    const Case cases[] = {
        {{}, 7, Boss, false},                      // an outer boss can be fought on a fresh layer
        {{}, 13, Nothing, false},                  // the centre stays locked
        {{}, 1, Fogged, false},                    // everything else is in the fog
        {{7}, 1, Chest, false},                    // boss 1 alone guards cells 1, 2 and 6
        {{7}, 2, Nothing, true},                   // gold collects itself
        {{7}, 3, Fogged, false},                   // cell 3 waits for boss 2 as well
        {{7, 9}, 3, MysteryShop, false},           //
        {{7, 9, 3}, 3, MysteryShop, false},        // an opened riddle shop can be entered again
        {{7, 2}, 2, Nothing, false},               // any other opened cell shows empty
        {{7, 9, 17, 19}, 13, Boss, false},         // the four outer bosses down: the centre can be fought
        {{7, 9, 17, 19, 13}, 13, WayDown, false},  // and once it has fallen it leads down
        {{9, 19}, 15, Key, false},                 //
        {{7, 17}, 16, Quiz, false},                //
        {{7, 17}, 11, Divination, false},          //
    };
    for (const Case& each : cases) {
        const MazeCellState state = mazeCellState(layer(each.opened), each.cell);
        EXPECT_EQ(state.touch, each.touch) << "cell " << each.cell << " with " << each.opened.size() << " open";
        EXPECT_EQ(state.collects, each.collects) << "cell " << each.cell;
    }
    EXPECT_TRUE(mazeCellState(layer({}), 13).showsIcon) << "the locked centre shows its lock";
    // Cells 1 and 2 hold no boss and drop out. The bosses come in the order of opening, 19 before
    // 7, and are not sorted.
    EXPECT_THAT(defeatedBosses(std::vector{1, 19, 2, 7}), ElementsAre(4, 1));
}

TEST(MazeRules, AFallenFighterGivesWayToTheStrongestLivingHero) {
    const auto hero = [](uint64_t id, int64_t power, int64_t health) {
        return MazeHero{.id = id, .power = power, .value = {0, health}};
    };
    MazeData maze{.selecthero = 1, .herolist = {hero(1, 900, 0), hero(2, 500, 100), hero(3, 800, 10000)}};
    EXPECT_EQ(nextFighter(maze), 3u);
    maze.selecthero = 2;
    EXPECT_EQ(nextFighter(maze), std::nullopt) << "a living fighter stays";
    // The fighter is still hero 2, now below zero: negative health counts as fallen, as zero does.
    // An empty result therefore means either that no change is needed or that nobody is left.
    maze.herolist = {hero(1, 900, 0), hero(2, 500, -5)};
    EXPECT_EQ(nextFighter(maze), std::nullopt) << "nothing is asked for when all have fallen";
}

TEST(MazeRules, TheKillGoalShowsTheNextOneAndKeepsKillsWithinTheLast) {
    const TestTables tables;
    struct Case {
        int64_t kills, claimed;
        bool allClaimed, claimable;
        int64_t needed;
    };
    // claimed counts goals, not kills: with 1 claimed the next goal is the second, 10, which 12
    // kills reach; with 2 claimed it is 15, which they do not. Once all are claimed, needed stays
    // at the last goal.
    const Case cases[] = {
        {4, 0, false, false, 5}, {12, 1, false, true, 10}, {12, 2, false, false, 15}, {40, 5, true, false, 30}};
    for (const Case& each : cases) {
        const KillGoal goal = killGoal(each.kills, each.claimed);
        EXPECT_EQ(goal.allClaimed, each.allClaimed) << each.kills << " kills, " << each.claimed << " claimed";
        EXPECT_EQ(goal.claimable, each.claimable) << each.kills << " kills, " << each.claimed << " claimed";
        EXPECT_EQ(goal.needed, each.needed) << each.kills << " kills, " << each.claimed << " claimed";
        EXPECT_EQ(goal.mostKills, 30);
    }
}

TEST(MazeRules, RaidsSkipsAndExorcisms) {
    const TestTables tables;
    // Reaching the second number is enough, as 3 of 3 shows. A second number of 0 has a refusal of
    // its own although 3 exceeds it, so the comparison alone cannot settle it.
    EXPECT_EQ(raidRefusal(2, 3), 1455);
    EXPECT_EQ(raidRefusal(3, 3), std::nullopt);
    EXPECT_EQ(raidRefusal(3, 0), 1355);

    EXPECT_FALSE(offersFightSkip(5, 5)) << "skipping is offered above layer 5";
    EXPECT_TRUE(offersFightSkip(6, 1));

    EXPECT_TRUE(skippedFightsEnd(true, 500, 1));
    EXPECT_TRUE(skippedFightsEnd(false, 0, 1));
    // This is the case that goes on. The flag, a middle value of 0 or a count of 5 is each enough
    // to end the fights.
    EXPECT_FALSE(skippedFightsEnd(false, 500, 4));
    EXPECT_TRUE(skippedFightsEnd(false, 500, 5));

    EXPECT_THAT(livingBosses(std::vector<int>{}), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(livingBosses(std::vector{7, 17}), ElementsAre(2, 4));
    EXPECT_THAT(livingBosses(std::vector{7, 9, 17, 19}), ElementsAre(5));

    EXPECT_EQ(mazeBuffText(1, 150), "生命+1.5%") << "three buffs of 50 add up to 1.5";
}

TEST(MazeGoods, SoldOutDiscountAndTheCellThatOffersThem) {
    struct Case {
        uint32_t limit, bought, discount;
        bool soldOut;
        std::optional<std::string> shown;
    };
    // A limit of 0 means unlimited, so 99 bought is not sold out; otherwise reaching or passing
    // the limit is, as with 2 of 1. The discount is divided by 1000 for show, 7500 giving 7.5, and
    // 10000 gives no text.
    const Case cases[] = {{0, 99, 10000, false, std::nullopt},
                          {3, 3, 8000, true, "8"},
                          {3, 2, 7500, false, "7.5"},
                          {1, 2, 10000, true, std::nullopt}};
    for (const Case& each : cases) {
        maze::MazeGoods goods;
        goods.set_limitcount(each.limit);
        goods.set_buycount(each.bought);
        goods.set_discount(each.discount);
        EXPECT_EQ(isSoldOut(goods), each.soldOut) << each.limit << " " << each.bought;
        EXPECT_EQ(discountOf(goods), each.shown) << each.discount;
    }
    maze::MazeGoods riddle;
    // Coordinates count on through the layers, 25 cells each: 53 is cell 3 of layer 3, while cell
    // 3 of layer 2 would be 28.
    riddle.set_coordinates(2 * 25 + 3);
    EXPECT_TRUE(isOfferedAt(riddle, 3, 3));
    EXPECT_FALSE(isOfferedAt(riddle, 2, 3)) << "the same cell of another layer";
}

TEST(MazeLineup, FiveSlotsFilledFrontFirstAndNeverTwoCopiesOfAHero) {
    using enum MazeLineup::Touched;
    MazeLineup line;
    const auto hero = [](uint64_t id, int configid, int64_t power = 100) {
        return MazeCandidate{.id = id, .configid = configid, .power = power};
    };
    for (uint64_t id = 1; id <= 5; ++id) EXPECT_EQ(line.touch(hero(id, static_cast<int>(id))), PutIn);
    EXPECT_EQ(line.touch(hero(6, 6)), Full);
    // Hero 7 is another record with the configid of hero 2. The line is full here too, yet the
    // copy is reported, so that check comes first.
    EXPECT_EQ(line.touch(hero(7, 2)), CopyChosen);
    EXPECT_EQ(line.touch(hero(3, 3)), TakenOut);
    EXPECT_EQ(line.power(), 400);
    EXPECT_EQ(line.touch(hero(8, 8)), PutIn);
    EXPECT_THAT(line.ids(), ElementsAre(1, 2, 8, 4, 5)) << "the emptied slot takes the next hero";

    // Heroes 2 and 3 share configid 2, so 3 is passed over despite its 800. Heroes 4 and 5 tie at
    // 700 and the higher id goes first; hero 1 with 50 takes the last slot ahead of 6 with 10.
    const MazeCandidate heroes[] = {hero(1, 1, 50),  hero(2, 2, 900), hero(3, 2, 800), hero(4, 3, 700),
                                    hero(5, 4, 700), hero(6, 5, 10),  hero(7, 6, 600)};
    line.fillWithStrongest(heroes);
    EXPECT_THAT(line.ids(), ElementsAre(2, 5, 4, 7, 1)) << "the weaker copy is skipped, equal power by id";
    line.fillWithStrongest(std::span(heroes, 2));
    EXPECT_THAT(line.ids(), ElementsAre(2, 1));
}

TEST(MazeLineup, APowerPastWhat64BitsHoldStopsAtTheLimit) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
    struct Case {
        std::vector<int64_t> powers;
        int64_t sum;
    };
    // The limit applies after each addition: kMost + 1 stops at kMost and -5 then gives kMost - 5,
    // where clamping the exact total would give kMost - 4. Opposite extremes do not overflow and
    // add up to -1.
    const Case cases[] = {
        {{kMost, kMost}, kMost},
        {{kMost, 1, -5}, kMost - 5},
        {{kLeast, -1}, kLeast},
        {{kMost, kLeast}, -1},
    };
    for (const Case& entry : cases) {
        MazeLineup line;
        int configid = 0;
        for (const int64_t power : entry.powers) {
            ++configid;
            line.touch({.id = static_cast<uint64_t>(configid), .configid = configid, .power = power});
        }
        EXPECT_EQ(line.power(), entry.sum) << testing::PrintToString(entry.powers);
    }
}

}  // namespace
}  // namespace tarn::test

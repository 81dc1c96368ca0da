/*
 * Checks the summon rules as plain functions, with no client, screen or server. The price tests
 * read the shipped tables or replace some rows, and the others pass a purse, a count or a reply
 * straight in. Each table of cases puts values on both sides of a limit, so a changed rule shows
 * up as one named row. Refusals of bad tables are thrown as errors and read with `failureOf`,
 * while a bad reply comes back as text in the result.
 */
#include <gmock/gmock.h>

#include "data/tables/SummonTables.h"
#include "summon/rules/Pools.h"
#include "tests/support/Errors.h"
#include "tests/support/TestTables.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

// GoogleTest builds the fixture anew for each test, so a `replace` is made on that test's own
// tables.
struct SummonRules : testing::Test {
    test::TestTables tables;
};

TEST_F(SummonRules, TheShippedRowsAreReadByTheirSortOrder) {
    const SummonPrices prices = SummonPrices::fromTable();
    EXPECT_EQ(prices.row(Pool::Normal, Draw::Single).id, TAB_WildCatch::kNormalSingle);
    EXPECT_EQ(prices.row(Pool::Senior, Draw::Single).id, TAB_WildCatch::kSeniorSingle);
    // The third value counts the prices of a row from 1. A senior single has two, one ticket of
    // 1003 first and 220 of 8002 second; a senior ten costs 2000 of 8002, less than ten singles at
    // 2200.
    const std::tuple<Pool, Draw, int, ItemCount> cases[] = {
        {Pool::Normal, Draw::Single, 1, {1002, 1}},     {Pool::Normal, Draw::Ten, 1, {1002, 10}},
        {Pool::Senior, Draw::Single, 1, {1003, 1}},     {Pool::Senior, Draw::Single, 2, {8002, 220}},
        {Pool::Senior, Draw::Ten, 2, {8002, 2000}},     {Pool::Friendship, Draw::Single, 1, {8027, 100}},
        {Pool::Friendship, Draw::Ten, 1, {8027, 1000}},
    };
    for (const auto& [pool, draw, entry, price] : cases) EXPECT_EQ(prices.price(pool, draw, entry), price);
    EXPECT_EQ(prices.freeInterval(Pool::Normal), 28800);
    EXPECT_EQ(prices.freeInterval(Pool::Senior), 86400);
    EXPECT_EQ(prices.freeInterval(Pool::Friendship), 0);
    EXPECT_EQ(prices.background(Pool::Senior), 2);
}

// Rows are found by position, three pools by two draws, so a table of any other length cannot be
// read at all.
TEST_F(SummonRules, RowsThatCannotBeReadByPositionAreRefused) {
    tables.replace("TAB_WildCatch", "Sort, FreeGive, u_ItemId", {"1: 1, 0, {{1002,1}}", "2: 2, 0, {{1002,10}}"});
    EXPECT_THAT(test::failureOf([] { SummonPrices::fromTable(); }), HasSubstr("2 rows, not 6"));
    std::vector<TAB_WildCatch> rows;
    // Six rows in the right order get past the check of the length, which leaves the empty price
    // list as the only thing to refuse.
    for (int sort = 1; sort <= 6; ++sort) rows.push_back({.id = sort, .Sort = sort, .u_ItemId = {}});
    EXPECT_THAT(test::failureOf([&] { SummonPrices{rows}; }), HasSubstr("has no price"));
}

// `checkSummon` is given no prices, so the costs that these cases imply have to agree with the
// shipped rows tested above.
TEST_F(SummonRules, ASummonIsCheckedWithFixedAmountsBeforeItIsSent) {
    const SummonPurse none{.heroes = 10, .maxHeroes = 100};
    // Nine tickets pay for a single but not for a ten. The ten then falls back on diamonds, of
    // which 5000 cover the 2000, and asks the player first.
    const SummonPurse nineSenior{.heroes = 10, .maxHeroes = 100, .seniorTickets = 9, .diamonds = 5000};
    // Room for one more hero. The purse holds no senior tickets or diamonds, yet its senior ten
    // gives `NoRoom` and not `ItemShort`: room is checked before the cost.
    const SummonPurse oneShort{.heroes = 99, .maxHeroes = 100, .normalTickets = 50, .friendCoins = 5000};
    struct Case {
        Pool pool;
        Draw draw;
        SummonPurse purse;
        bool freeDue;
        // The verdict, then the item concerned, then the amount, which is given only when diamonds
        // are to be confirmed. A senior summon that nothing can pay for names the diamonds, 8002,
        // and not the ticket.
        SummonCheck check;
    };
    const Case cases[] = {
        {Pool::Normal, Draw::Single, none, true, {SummonVerdict::Send}},
        {Pool::Normal, Draw::Single, none, false, {SummonVerdict::ItemShort, 1002}},
        {Pool::Normal, Draw::Ten, none, true, {SummonVerdict::ItemShort, 1002}},  // a ten is never free
        {Pool::Senior, Draw::Single, none, true, {SummonVerdict::Send}},          // free, with no diamonds
        {Pool::Senior, Draw::Single, nineSenior, false, {SummonVerdict::Send}},
        {Pool::Senior, Draw::Ten, nineSenior, false, {SummonVerdict::ConfirmDiamonds, 8002, 2000}},
        {Pool::Senior,
         Draw::Single,
         {.maxHeroes = 1, .diamonds = 220},
         false,
         {SummonVerdict::ConfirmDiamonds, 8002, 220}},
        {Pool::Senior, Draw::Single, {.maxHeroes = 1, .diamonds = 219}, false, {SummonVerdict::ItemShort, 8002}},
        {Pool::Friendship, Draw::Single, {.maxHeroes = 1, .friendCoins = 99}, false, {SummonVerdict::ItemShort, 8027}},
        {Pool::Friendship, Draw::Ten, {.maxHeroes = 10, .friendCoins = 1000}, false, {SummonVerdict::Send}},
        // a roster one short of its room takes a single summon and no ten, whatever the pool
        {Pool::Normal, Draw::Single, oneShort, false, {SummonVerdict::Send}},
        {Pool::Normal, Draw::Ten, oneShort, false, {SummonVerdict::NoRoom}},
        {Pool::Senior, Draw::Ten, oneShort, false, {SummonVerdict::NoRoom}},
        {Pool::Friendship, Draw::Ten, oneShort, false, {SummonVerdict::NoRoom}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkSummon(c.pool, c.draw, c.purse, c.freeDue), c.check)
            << static_cast<int>(c.pool) << " " << static_cast<int>(c.draw);
    }
}

TEST_F(SummonRules, FreeSummonsCountDownOnTheLocalClock) {
    // The second argument is the time at which the free summon falls due and the third is now; the
    // moment itself already counts as due.
    EXPECT_TRUE(isFreeDue(Pool::Normal, 100, 100));
    EXPECT_FALSE(isFreeDue(Pool::Normal, 100, 99.5));
    EXPECT_FALSE(isFreeDue(Pool::Senior, 100, 99.9));  // whole seconds
    EXPECT_TRUE(isFreeDue(Pool::Senior, 100, 100.2));
    // Fractions are cut off, not rounded, and time past due shows as zero. Hours do not roll over
    // into days: 100000 seconds are 27 hours, 46 minutes and 40 seconds.
    const std::pair<double, const char*> countdowns[] = {
        {100000, "27:46:40"}, {59.9, "00:00:59"}, {3600, "01:00:00"}, {0, "00:00:00"}, {-3, "00:00:00"}};
    for (const auto& [remaining, text] : countdowns) EXPECT_EQ(freeCountdown(remaining), text) << remaining;
}

TEST_F(SummonRules, TheSeniorCounterAndThePointsBox) {
    // Ten less the remainder of the count by ten: 7 leaves 3 and 19 leaves 1. A multiple of ten
    // starts over at 10, so the counter does not show 0.
    const std::pair<int64_t, int> counters[] = {{0, 10}, {10, 10}, {20, 10}, {7, 3}, {19, 1}};
    for (const auto& [accrued, left] : counters) EXPECT_EQ(seniorCounter(accrued), left) << accrued;
    const PointsBox half = pointsBox(350, 1000);
    EXPECT_DOUBLE_EQ(half.percent, 35);
    EXPECT_EQ(half.label, "350/1000");
    EXPECT_FALSE(half.full);
    // Neither the percentage nor the label is capped at full, so whoever draws a bar from it has
    // to expect more than 100.
    const PointsBox over = pointsBox(1200, 1000);
    EXPECT_DOUBLE_EQ(over.percent, 120);
    EXPECT_EQ(over.label, "1200/1000");
    EXPECT_TRUE(over.full);
    EXPECT_TRUE(pointsBox(0, 0).full);  // no divisor from a bad table
}

// The line shows the item that the next summon would use. Senior tickets count only if they cover
// the whole draw: with 9 of them a ten shows diamonds, 3000/2000. Normal and friendship summons
// have one price, so they show it even when it is short, as in 4/10.
TEST_F(SummonRules, TheCostLineShowsTheNextSummonOfTheKind) {
    const SummonPrices prices = SummonPrices::fromTable();
    struct Case {
        Pool pool;
        Draw draw;
        SummonPurse purse;
        int item;
        std::string text;
        bool isShort;
    };
    const Case cases[] = {
        {Pool::Friendship, Draw::Ten, {.friendCoins = 1500}, 8027, "1500/1000", false},
        {Pool::Friendship, Draw::Ten, {.friendCoins = 800}, 8027, "800/1000", true},
        {Pool::Senior, Draw::Single, {.diamonds = 100}, 8002, "100/220", true},
        {Pool::Senior, Draw::Single, {.seniorTickets = 1, .diamonds = 100}, 1003, "1/1", false},
        {Pool::Senior, Draw::Ten, {.seniorTickets = 9, .diamonds = 3000}, 8002, "3000/2000", false},
        {Pool::Normal, Draw::Ten, {.normalTickets = 4}, 1002, "4/10", true},
    };
    for (const Case& c : cases) {
        const CostLine line = revealCost(prices, c.pool, c.draw, c.purse);
        EXPECT_EQ(line.item, c.item);
        EXPECT_EQ(line.text(), c.text);
        EXPECT_EQ(line.isShort(), c.isShort) << c.text;
    }
}

TEST_F(SummonRules, ARepliedSummonHoldsWhatItsKindPromises) {
    const std::vector<int> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> eleven{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // A single takes the last hero of the reply, so {4, 9} gives 9.
    EXPECT_THAT(summonResults(Draw::Single, std::vector{4, 9}).heroes, ElementsAre(9));
    EXPECT_EQ(summonResults(Draw::Single, {}).refusal, "抽取为空");
    EXPECT_EQ(summonResults(Draw::Ten, ten).heroes, ten);
    // A ten has to hold exactly ten. Eleven are refused as a whole, with no heroes kept, and not
    // cut down to ten.
    EXPECT_EQ(summonResults(Draw::Ten, eleven).refusal, "抽取的数目没有10个");
    EXPECT_TRUE(summonResults(Draw::Ten, eleven).heroes.empty());

    std::vector<int> mixed = ten;
    // The fixed seed keeps the check for a changed order from failing by chance, and the same seed
    // has to give the same order again.
    RandomGenerator random{7};
    shuffleResults(mixed, random);
    EXPECT_THAT(mixed, UnorderedElementsAreArray(ten));
    EXPECT_NE(mixed, ten);
    std::vector<int> again = ten;
    RandomGenerator same{7};
    shuffleResults(again, same);
    EXPECT_EQ(again, mixed);
}

TEST_F(SummonRules, ChancesAndShowcases) {
    // Chances are hundredths of a percent, written without trailing zeros: 250 is 2.5% and 300 is
    // 3%.
    const std::pair<int64_t, const char*> chances[] = {{250, "2.5%"},   {300, "3%"}, {5, "0.05%"},
                                                       {10000, "100%"}, {0, "0%"},   {1234, "12.34%"}};
    for (const auto& [hundredths, text] : chances) EXPECT_EQ(chanceText(hundredths), text);
    // Star, number held, and whether the showcase opens. A five-star opens it even with three
    // held, a four-star with none or one but not with two. Stars 3 and 6 do not open it, so the
    // rule is no plain "four and up".
    const std::tuple<int, int64_t, bool> showcases[] = {{5, 3, true},  {4, 0, true},  {4, 1, true},
                                                        {4, 2, false}, {3, 0, false}, {6, 0, false}};
    for (const auto& [star, held, opens] : showcases) EXPECT_EQ(opensShowcase(star, held), opens) << star << held;
}

TEST_F(SummonRules, APoolListsItsRowsInOrderWithTheirChances) {
    // The first list names the pools that a hero is in, and the second holds a chance for each
    // pool by position. Pool 3 reads the third number, so 13303 has 1375 there, or 13.75%.
    tables.replace("TAB_WildCatchShow", "u_Show, u_Probability",
                   {"11202: {1,2}, {1334,1334,0,0}", "11513: {3,4}, {0,0,5,120}", "13303: {1,2,3}, {800,1050,1375,0}"});
    const auto rows = g_tabSrc<TAB_WildCatchShow>();
    EXPECT_THAT(poolContents(rows, 1), ElementsAre(PoolEntry{11202, "13.34%"}, PoolEntry{13303, "8%"}));
    EXPECT_THAT(poolContents(rows, 3), ElementsAre(PoolEntry{11513, "0.05%"}, PoolEntry{13303, "13.75%"}));
    EXPECT_THAT(poolContents(rows, 4), ElementsAre(PoolEntry{11513, "1.2%"}));
    // The numbers just outside the pools 1 to 4; they are refused and do not give an empty list.
    for (const int pool : {0, 5}) {
        EXPECT_THAT(test::failureOf([&] { poolContents(rows, pool); }),
                    HasSubstr(fmt::format("no summon pool {}", pool)));
    }
    constexpr int kShown[] = {1, 4};
    constexpr int kChances[] = {58, 58, 272};
    // The row only points into the two arrays above, so they have to outlive it. It claims pool 4
    // but has three chances, so the fourth position does not exist and the row is refused by its
    // id.
    const TAB_WildCatchShow shortRow{.id = 11407, .u_Show = {kShown, 2}, .u_Probability = {kChances, 3}};
    EXPECT_THAT(test::failureOf([&] {
                    poolContents({&shortRow, 1}, 4);
                }),
                HasSubstr("row 11407 has no chance in pool 4"));
}

}  // namespace
}  // namespace tarn

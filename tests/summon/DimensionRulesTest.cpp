/*
 * Checks the plain rules behind the dimension summon without a client: which heroes the exchange
 * lists and in what order, its price, which hero a pending result belongs to, and what a race tab
 * shows. Each test feeds a small table of cases to one function, and only the price test needs the
 * game's tables.
 */
#include <gmock/gmock.h>

#include "summon/rules/Dimension.h"
#include "tests/support/TestTables.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order, so that one comparison checks both the selection and the sorting.
std::vector<uint64_t> idsOf(const std::vector<ExchangeHero>& heroes) {
    std::vector<uint64_t> ids;
    for (const ExchangeHero& hero : heroes) ids.push_back(hero.id);
    return ids;
}

TEST(DimensionRules, TheExchangeListsOnlyFourAndFiveStarHeroesOfTheFirstThreeRaces) {
    // Heroes 1 to 4 each break one limit. Of the rest, 8 leads with five stars, 7 and 9 tie on
    // star and level, 5 follows at level 10, and 6 comes last for its lock, despite its five
    // stars.
    const std::vector<ExchangeHero> owned{
        {.id = 1, .race = 1, .star = 3, .lv = 90},                  // too few stars
        {.id = 2, .race = 1, .star = 6, .lv = 90},                  // too many
        {.id = 3, .race = 4, .star = 5, .lv = 90},                  // race 4
        {.id = 4, .race = 5, .star = 4, .lv = 90},                  // race 5
        {.id = 5, .race = 2, .star = 4, .lv = 10},                  //
        {.id = 6, .race = 3, .star = 5, .lv = 10, .locked = true},  //
        {.id = 7, .race = 1, .star = 4, .lv = 30},                  //
        {.id = 8, .race = 1, .star = 5, .lv = 1},                   //
        {.id = 9, .race = 2, .star = 4, .lv = 30},                  //
    };
    // Unlocked first, then by star, then by level.
    EXPECT_THAT(idsOf(exchangeList(owned, kAllExchangeRaces)), ElementsAre(8, 7, 9, 5, 6));
    // A single race keeps the same order: in race 2, hero 9 at level 30 stands before 5 at level
    // 10.
    const std::pair<int, std::vector<uint64_t>> filters[] = {{1, {8, 7}}, {2, {9, 5}}, {3, {6}}};
    for (const auto& [race, ids] : filters) EXPECT_EQ(idsOf(exchangeList(owned, race)), ids) << race;
    EXPECT_THAT(exchangeList({}, kAllExchangeRaces), IsEmpty());
}

TEST(DimensionRules, TheExchangePriceIsTheRowOfTheHerosRaceAndStar) {
    test::TestTables tables;
    // Six stars or race 4 have no price, which is nullopt and not a cost of zero.
    const std::tuple<int, int, std::optional<ItemCount>> cases[] = {
        {1, 4, ItemCount{1009, 20}}, {3, 5, ItemCount{1009, 100}}, {2, 6, std::nullopt}, {4, 4, std::nullopt}};
    for (const auto& [race, star, price] : cases) EXPECT_EQ(exchangePrice(race, star), price) << race << " " << star;
}

TEST(DimensionRules, APendingResultBelongsToTheStoredHeroWhileThePlayerOwnsIt) {
    // The player owns hero 77 alone, so a well-formed key of 78 still finds no hero.
    const auto owns = [](uint64_t id) { return id == 77; };
    struct Case {
        uint32_t rolled;
        const char* key;
        std::optional<uint64_t> hero;
    };
    // A roll of 0 means that nothing is pending. The key must be a whole unsigned number: 7x is
    // not read as 7, nor -77 as 77.
    for (const Case& each :
         {Case{11407, "77", 77}, Case{0, "77", std::nullopt}, Case{11407, "", std::nullopt},
          Case{11407, "78", std::nullopt}, Case{11407, "7x", std::nullopt}, Case{11407, "-77", std::nullopt}}) {
        EXPECT_EQ(pendingExchangeHero(each.rolled, each.key, owns), each.hero)
            << each.rolled << " '" << each.key << "'";
    }
}

TEST(DimensionRules, ARaceTabListsItsRaceAndTheLastTabEverything) {
    // Tabs 1 to 5 match the race exactly, and tab 6 takes any, even race 0, which has no tab of
    // its own.
    const std::tuple<int, int, bool> cases[] = {{1, 1, true}, {2, 1, false}, {0, 1, false},
                                                {0, 6, true}, {5, 6, true},  {5, 5, true}};
    for (const auto& [race, tab, listed] : cases) EXPECT_EQ(listsOnRaceTab(race, tab), listed) << race << " " << tab;
}

}  // namespace
}  // namespace tarn

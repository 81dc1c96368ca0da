/*
 * Decides what the dimension summon's exchange and race shop show, from the arguments and the
 * TAB_ProphetExchange table, without keeping state between calls. exchangeList filters before it
 * sorts a copy, so the caller's heroes are untouched. The lookups answer with an empty optional
 * when nothing fits.
 */
#include "summon/rules/Dimension.h"

#include <algorithm>

#include "base/Strings.h"
#include "data/tables/ProphetTables.h"

namespace tarn {
namespace {
constexpr int kLowestStar = 4;
constexpr int kHighestStar = 5;
constexpr int kLastRace = 3;

bool isExchangeable(const ExchangeHero& hero) {
    return hero.star >= kLowestStar && hero.star <= kHighestStar && hero.race >= 1 && hero.race <= kLastRace;
}
}  // namespace

std::vector<ExchangeHero> exchangeList(std::span<const ExchangeHero> heroes, int raceFilter) {
    std::vector<ExchangeHero> listed;
    for (const ExchangeHero& hero : heroes) {
        if (!isExchangeable(hero)) continue;
        if (raceFilter != kAllExchangeRaces && hero.race != raceFilter) continue;
        listed.push_back(hero);
    }
    // The lock outweighs star and level: an unlocked 4-star of level 10 comes before a locked
    // 5-star of level 200.
    std::ranges::stable_sort(listed, [](const ExchangeHero& a, const ExchangeHero& b) {
        if (a.locked != b.locked) return !a.locked;
        if (a.star != b.star) return a.star > b.star;
        return a.lv > b.lv;
    });
    return listed;
}

std::optional<ItemCount> exchangePrice(int race, int star) {
    const auto row = findRow<TAB_ProphetExchange>(
        [&](const TAB_ProphetExchange& each) { return each.Race == race && each.Star == star; });
    if (!row) return std::nullopt;
    return row->u_Demand;
}

std::optional<uint64_t> pendingExchangeHero(uint32_t rolledHero, std::string_view storedKey,
                                            const std::function<bool(uint64_t)>& owns) {
    if (rolledHero == 0 || storedKey.empty()) return std::nullopt;
    const std::optional<int64_t> id = parseInteger(storedKey);
    // Values of 0 and below are refused before the cast, which would turn -1 into a huge unsigned
    // id.
    if (!id || *id <= 0 || !owns(static_cast<uint64_t>(*id))) return std::nullopt;
    return static_cast<uint64_t>(*id);
}

bool listsOnRaceTab(int itemRace, int tab) {
    return tab == kAllShopRaces || itemRace == tab;
}

}  // namespace tarn

// The dimension summon's choices: which heroes the exchange offers and in what order, its price, which hero a pending
// result belongs to, and which goods a tab of the race shop lists.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/Pairs.h"

namespace tarn {

/// One of the player's heroes, as the exchange weighs it.
struct ExchangeHero {
    uint64_t id = 0;
    int race = 0;
    int star = 0;
    int lv = 0;
    bool locked = false;
};

/// The race filter that lists races 1 to 3 together.
inline constexpr int kAllExchangeRaces = 4;

/// Only 4- and 5-star heroes of races 1 to 3 can be exchanged; a filter of 1 to 3 keeps that race. Unlocked heroes come
/// first, then the higher star, then the higher level; the order of the input stands among equals.
std::vector<ExchangeHero> exchangeList(std::span<const ExchangeHero> heroes, int raceFilter);

/// What one exchange of a hero of this race and star costs; none when no row matches (a restored hero whose star has
/// changed since), and then no exchange can be asked.
std::optional<ItemCount> exchangePrice(int race, int star);

/// The hero whose result the server keeps, from the state reply's rolled hero and what the device stored under its key.
/// None when the reply has no result, the key holds no id, or the player no longer owns that hero.
std::optional<uint64_t> pendingExchangeHero(uint32_t rolledHero, std::string_view storedKey,
                                            const std::function<bool(uint64_t)>& owns);

/// The race shop's tab that lists every goods.
inline constexpr int kAllShopRaces = 6;
/// Tabs 1 to 5 list the goods whose item has that race; an item of no race shows under the last tab only.
bool listsOnRaceTab(int itemRace, int tab);

}  // namespace tarn

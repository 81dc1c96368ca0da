/*
 * Filters and orders heroes for the conversion building and keeps the list of those to be given
 * up. Both list functions copy the matching heroes and sort the copies, so the caller's span is
 * left as it was. tapSacrifice edits the caller's vector in place and relies on it having been
 * built by its own calls, since it compares kinds with the first entry alone.
 */
#include "items/rules/ConversionPicks.h"

#include <algorithm>
#include <tuple>

#include "data/rules/Conversion.h"

namespace tarn {
namespace {
constexpr int kAllRaces = 6;
constexpr int kMaterialStar = 5;

// Both ends are included.
bool starWithin(const ConversionHero& hero, int low, int high) {
    return hero.star >= low && hero.star <= high;
}

}  // namespace

std::vector<ConversionHero> conversionSources(std::span<const ConversionHero> heroes, int raceFilter) {
    std::vector<ConversionHero> sources;
    for (const ConversionHero& hero : heroes) {
        if (starWithin(hero, 10, 13) && (raceFilter == kAllRaces || hero.race == raceFilter)) sources.push_back(hero);
    }
    std::ranges::stable_sort(sources, {},
                             [](const ConversionHero& hero) { return std::tuple(hero.race, hero.configid, hero.lv); });
    return sources;
}

std::vector<ConversionHero> pickerOffers(std::span<const ConversionHero> heroes, ConversionTab tab,
                                         const std::optional<ConversionTarget>& target) {
    std::vector<ConversionHero> offers;
    for (const ConversionHero& hero : heroes) {
        bool offered = false;
        switch (tab) {
            case ConversionTab::Return: offered = starWithin(hero, 7, 9); break;
            case ConversionTab::SpaceTime: offered = starWithin(hero, 10, 13); break;
            case ConversionTab::Conversion:
                // Without a target nothing is offered on this tab; the test comes first because
                // the rest reads through it.
                offered = target && hero.star == kMaterialStar && hero.configid != target->configid &&
                          std::ranges::find(target->races, hero.race) != target->races.end() &&
                          hero.maxLevel > kLevelAfterReturn;
                break;
        }
        if (offered) offers.push_back(hero);
    }
    std::ranges::stable_sort(offers, {}, [](const ConversionHero& hero) {
        // False sorts before true, so an unlocked hero in a lineup still comes before a locked one
        // in none.
        return std::tuple(hero.locked, hero.inLineup, hero.race, hero.configid, hero.lv);
    });
    return offers;
}

SacrificeTap tapSacrifice(std::vector<Sacrifice>& chosen, Sacrifice tapped, size_t needed) {
    // Looked up before the other checks, so a chosen hero can be taken back even when the list is
    // full. Removing the last one frees the choice of kind again.
    const auto held = std::ranges::find(chosen, tapped.id, &Sacrifice::id);
    if (held != chosen.end()) {
        chosen.erase(held);
        return SacrificeTap::Removed;
    }
    if (!chosen.empty() && chosen.front().configid != tapped.configid) return SacrificeTap::OtherKind;
    // With 2 needed and 2 chosen, a third of the same kind gives Full; one of another kind has
    // already given OtherKind.
    if (chosen.size() >= needed) return SacrificeTap::Full;
    chosen.push_back(tapped);
    return SacrificeTap::Added;
}

}  // namespace tarn

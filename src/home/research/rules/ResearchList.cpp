/*
 * Sorts the star-ups by one combined key; each entry must have its step set, since the star is
 * read through it.
 */
#include "home/research/rules/ResearchList.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace tarn {
namespace {
constexpr std::array kListRaceOrder{4, 5, 1, 2, 3};

int raceRank(int race) {
    const auto* found = std::ranges::find(kListRaceOrder, race);
    return static_cast<int>(found - kListRaceOrder.begin());
}
}  // namespace

std::vector<ResearchEntry> researchOrder(std::vector<ResearchEntry> entries) {
    std::ranges::stable_sort(entries, {}, [](const ResearchEntry& entry) {
        // Ascending order puts false and smaller numbers first, hence both negations.
        return std::tuple{!entry.canRise, -entry.step->StarLevel, raceRank(entry.race)};
    });
    return entries;
}

}  // namespace tarn

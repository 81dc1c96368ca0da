/*
 * Builds a counter from a recast row and the player's counts, derives the kind and the price of
 * the next recast from it, and looks for the first price entry that the player cannot pay. No
 * state is kept between calls, so a counter goes stale as soon as the counts change.
 */
#include "items/rules/RuneRecast.h"

#include <algorithm>

namespace tarn {

double RecastCounter::fill() const {
    // A needTime of 0 or less reads as a full bar, which also avoids dividing by zero. 30 counted
    // of 40 gives 0.75.
    if (needTime <= 0) return 1;
    return static_cast<double>(std::clamp<int64_t>(counted, 0, needTime)) / needTime;
}

RecastCounter recastCounter(const TAB_RuneRecast& row, int quality, std::span<const int64_t> recastCounts) {
    const int64_t counted = quality >= 1 && quality <= std::ssize(recastCounts) ? recastCounts[quality - 1] : 0;
    return {quality, counted, row.NeedTime};
}

RecastMode recastMode(const RecastCounter& counter, bool luckChosen) {
    if (!counter.counts()) return RecastMode::Normal;
    if (counter.pickDue()) return RecastMode::Pick;
    return luckChosen && counter.offersLuck() ? RecastMode::Luck : RecastMode::Normal;
}

std::span<const ItemCount> recastPrice(const TAB_RuneRecast& row, const RecastCounter& counter, bool luckChosen) {
    // Luck chosen at quality 4 still pays u_Normal, because luck is offered from 5.
    const bool luck = luckChosen && counter.offersLuck();
    return luck ? std::span(row.u_Luck.data(), row.u_Luck.size()) : std::span(row.u_Normal.data(), row.u_Normal.size());
}

std::optional<int> firstShortEntry(std::span<const ItemCount> price, int64_t essence,
                                   const std::function<int64_t(int itemId)>& countOf) {
    for (size_t index = 0; index < price.size(); ++index) {
        const ItemCount& entry = price[index];
        const int64_t owned = index == 0 ? essence : countOf(entry.id);
        if (owned < entry.count) return entry.id;
    }
    return std::nullopt;
}

}  // namespace tarn

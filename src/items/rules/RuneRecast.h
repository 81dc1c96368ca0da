// Re-rolling a rune: what it costs, which kind of recast the start button sends, and the count towards a pick.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "data/tables/ForgeTables.h"

namespace tarn {

/// The `recast` field of the request.
enum class RecastMode { Normal = 1, Luck = 2, Pick = 3 };

/// Where a rune of that quality stands on its way to a pick. Below quality 4 there is no count.
struct RecastCounter {
    int quality = 0;
    int64_t counted = 0;  ///< the player record's `recast_count` entry of the quality
    int needTime = 0;

    bool counts() const { return quality >= 4; }
    bool offersLuck() const { return quality >= 5; }
    /// The pick button takes the place of the start button.
    bool pickDue() const { return counts() && counted >= needTime; }
    /// The banner's number: recasts left before the pick, never below 0.
    int64_t left() const { return counted >= needTime ? 0 : needTime - counted; }
    /// The bar, 0 to 1.
    double fill() const;
};

/// `recastCounts` is the player record's list, whose first entry is quality 1; a quality missing from it counts 0.
RecastCounter recastCounter(const TAB_RuneRecast& row, int quality, std::span<const int64_t> recastCounts);

/// What the next recast is: a pick once due, else luck when chosen and offered.
RecastMode recastMode(const RecastCounter& counter, bool luckChosen);
/// The price that the shown cost slots and the check read.
std::span<const ItemCount> recastPrice(const TAB_RuneRecast& row, const RecastCounter& counter, bool luckChosen);

/// The first entry that the player cannot pay, by its item id. The first entry is rune essence, counted by
/// `essence`; the others by `countOf`.
std::optional<int> firstShortEntry(std::span<const ItemCount> price, int64_t essence,
                                   const std::function<int64_t(int itemId)>& countOf);

}  // namespace tarn

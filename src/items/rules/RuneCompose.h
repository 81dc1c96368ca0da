// Composing runes in the forge: which runes go into one compose, which recipe they meet, and the smelting gauge.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/tables/ForgeTables.h"

namespace item {
class Item;
}

namespace tarn {

inline constexpr int kMostRunesInACompose = 5;
inline constexpr int kFewestRunesInACompose = 2;

struct RuneChoice {
    uint64_t id = 0;
    int configid = 0;
    int quality = 0;
    friend bool operator==(const RuneChoice&, const RuneChoice&) = default;
};

/// The unworn runes of the bag, in bag order.
std::vector<RuneChoice> unwornRunes(std::span<const ::item::Item> records);
/// What the picker lists: unworn runes up to quality 4, by quality and then instance id.
std::vector<RuneChoice> runePickerChoices(std::span<const ::item::Item> records);

/// The forge's one-key fill: from quality 1 up to 4, the first kind of rune of the lowest quality of which at least
/// two lie in the bag, up to `count` of them in bag order. A recipe consumes one kind, so one kind only. Empty when
/// no quality has two of a kind.
std::vector<RuneChoice> autoFillRunes(std::span<const RuneChoice> bagOrder, int count);

enum class RuneTap { Added, Removed, OtherKind, Full };
/// A tap on a rune of the picker, which adds it or takes it out of `selection` unless refused.
RuneTap tapRune(std::vector<RuneChoice>& selection, const RuneChoice& tapped);

struct RuneRecipe {
    RowRef<TAB_RuneComp> row;
    /// What the request names it by: its place in ascending id order, from 1.
    int position = 0;
};
/// The first recipe that consumes that many of the selection's first rune; none for a mixed selection.
std::optional<RuneRecipe> runeRecipeFor(std::span<const RuneChoice> selection);
/// A recipe names a price and the rune that it makes; one that names neither in full is refused, not sent.
bool namesPriceAndResult(const TAB_RuneComp& row);
/// The level that the player lacks for the recipe: that of the first row up to it that asks more than `playerLevel`.
std::optional<int> recipeLevelShort(const RuneRecipe& recipe, int playerLevel);

/// "50%", "25.5%".
std::string chanceText(int perTenThousand);

/// How full the smelting gauge stands, 0 to 1: full at the threshold and above.
double smeltGauge(int64_t points, int64_t threshold);

}  // namespace tarn

// Which heroes the conversion building offers, in which order, and how a tap changes the heroes given up for a
// conversion.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tarn {

/// A hero as the building weighs it.
struct ConversionHero {
    uint64_t id = 0;
    int configid = 0;
    int race = 0;
    int star = 0;
    int lv = 0;
    bool locked = false;
    /// In any saved lineup.
    bool inLineup = false;
    /// Its kind's level cap.
    int maxLevel = 0;
};

/// The building's tabs, and the picker's modes that serve them.
enum class ConversionTab { Return = 1, Conversion = 2, SpaceTime = 3 };

/// The heroes a conversion may start from: 10 to 13 stars, of the race of the filter (6 for all), by race, kind and
/// level.
std::vector<ConversionHero> conversionSources(std::span<const ConversionHero> heroes, int raceFilter);

/// What a conversion gives up heroes for: the hero converted and the races it may become.
struct ConversionTarget {
    int configid = 0;
    std::vector<int> races;
};

/// What the picker offers on a tab: 7 to 9 stars for a return, 10 to 13 for a space-time return, and for a conversion
/// 5-star heroes of another kind than the one converted, of a race it may become, whose kind goes past level 205.
/// Unlocked first, then those in no lineup, then by race, kind and level.
std::vector<ConversionHero> pickerOffers(std::span<const ConversionHero> heroes, ConversionTab tab,
                                         const std::optional<ConversionTarget>& target = std::nullopt);

struct Sacrifice {
    uint64_t id = 0;
    int configid = 0;

    friend bool operator==(const Sacrifice&, const Sacrifice&) = default;
};

enum class SacrificeTap {
    Added,
    Removed,
    /// Another kind than the first chosen: nothing changes.
    OtherKind,
    /// As many as needed already: nothing changes.
    Full,
};

/// Heroes given up are all of one kind, at most `needed`, in the order chosen.
SacrificeTap tapSacrifice(std::vector<Sacrifice>& chosen, Sacrifice tapped, size_t needed);

}  // namespace tarn

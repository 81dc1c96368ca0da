// The order of the roster, and the previews that the hero views compute from the tables.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tarn {

/// What the roster orders a hero by.
struct RosterEntry {
    uint64_t id = 0;
    bool inMainLineup = false;
    int star = 0;
    int64_t fight = 0;
    int configid = 0;
};

/// Heroes of the main lineup first, then more stars, more power and the larger config id; the rest by id, so that
/// two draws of the same roster agree.
void sortRoster(std::vector<RosterEntry>& entries);

/// Six for every race; any other filter lists nothing.
bool raceAdmits(int filter, int heroRace);
inline constexpr int kAllRaces = 6;

/// The power previewed for a hero kind at a star, over the attributes of its star-model row: the very attributes
/// that a view shows beside it. Nothing without such a row.
std::optional<int64_t> previewPowerAtStar(int heroId, int star);

/// How much a power rose from `before` to `after`; nothing unless both are powers a player can have (not below
/// zero) and `after` is the larger, so that absurd numbers from outside never reach a subtraction that overflows.
std::optional<int64_t> powerGain(int64_t before, int64_t after);

}  // namespace tarn

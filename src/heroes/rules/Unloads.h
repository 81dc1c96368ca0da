// What freeing heroes before they are consumed or moved takes: the places named to the player, the lineups saved
// without them, or the lineup that would be left empty and so refuses.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "cache/PlayerRecord.h"

namespace tarn {

struct UnloadPlan {
    /// The protected lineup types that hold one of the heroes, in the order of the heroes and then of the types.
    std::vector<int> places;
    /// The tower is named after them, unless it is the tower that asks.
    bool namesTower = false;
    /// A protected lineup that would be left without any hero; nothing is sent then.
    std::optional<int> refusedBy;
    /// In the order of their types, each once, with the heroes' slots emptied.
    std::vector<Lineup> saves;
};

/// `lineups` are the saved ones, in the order of their types; `inTower` says whether one of the heroes sits in the
/// tower, and `fromTower` whether the tower itself asks.
UnloadPlan planUnload(std::span<const uint64_t> heroIds, std::span<const Lineup> lineups, bool inTower, bool fromTower);

bool isProtectedLineup(int lineupType);

}  // namespace tarn

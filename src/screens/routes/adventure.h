// What earlier code asks of the adventure modes and the dispatch missions.
#pragma once

#include "screens/reddots/RedDot.h"
#include "screens/routes/battle.h"

namespace tarn {
namespace route {

struct TempleRewardArgs {
    std::shared_ptr<const player::AppearanceData> data;
    /// For its statistics button.
    FightDataArgs statistics;
};
/// Presents a title that a battle has won; on the view layer.
inline const Route<TempleRewardArgs> UITempleReward{"UITempleReward"};

}  // namespace route

/// A dispatch mission is complete.
inline const NamedRedDot kDispatchRedDot{"AdventureCache::reddotRisks"};

}  // namespace tarn

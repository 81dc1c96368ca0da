// The screens of the battle reports that earlier code opens or looks for.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "screens/Route.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/framework.h"

namespace tarn {
namespace route {

struct VideoShareTipsArgs {
    /// What is posted: for an achievement its text, "|" and its id; for a battle (kind 3) the share record as the
    /// chat message carries it (writeShare of a BattleShare).
    std::string data;
    /// What is shared; 3 a battle, 5 an advanced achievement.
    int type = 0;
    /// Of the button that asked, in the world, for the picker to stand beside.
    Vec2 pos;
};
/// Asks which chat channel a report or an achievement is shared to.
inline const Route<VideoShareTipsArgs> UIVideoShareTips{"UIVideoShareTips", {{kMakeWayForChat, 1}}};
/// The battle reports; a door of the city.
inline const Route<> UIVideo{"UIVideo"};

}  // namespace route

/// The reports' door: praise is still to give today.
inline const NamedRedDot kReportsRedDot{"VideoPraise"};

}  // namespace tarn

// The screens of the battle reports that earlier code opens or looks for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "screens/Route.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/framework.h"

namespace tarn {
namespace route {

/// A report of the hub's list, whose shares the server counts once the player's own chat line is in.
struct SharedReport {
    uint64_t id = 0;
    int fighttype = 0;
};

/// What the picker shares.
inline constexpr int kShareHero = 1;
inline constexpr int kShareBattle = 3;
inline constexpr int kShareText = 5;

struct VideoShareTipsArgs {
    /// What is posted: for a hero (kind 1) or a battle (kind 3) the share record as the chat message carries it
    /// (writeShare of a HeroShare or a BattleShare); for an achievement (kind 5) its text, "|" and its id.
    std::string data;
    /// What is shared; 1 a hero, 3 a battle, 5 an advanced achievement.
    int type = 1;
    /// Of the button that asked, in the world, for the picker to stand beside.
    std::optional<Vec2> pos;
    std::optional<SharedReport> shareData;
};
/// Asks which chat channel a report or an achievement is shared to.
inline const Route<VideoShareTipsArgs> UIVideoShareTips{"UIVideoShareTips", {{kMakeWayForChat, 1}}};
struct VideoArgs {
    /// The category whose tab is selected first.
    int type = 0;
};
/// The battle reports; a door of the city.
inline const Route<VideoArgs> UIVideo{"UIVideo"};
/// The player's collected reports, and the reports of the player's own battles, over the hub.
inline const Route<> UIVideoCollect{"UIVideoCollect"};
inline const Route<> UIVideoRecords{"UIVideoRecords"};

}  // namespace route

/// The reports' door: praise is still to give today.
inline const NamedRedDot kReportsRedDot{"VideoPraise"};

}  // namespace tarn

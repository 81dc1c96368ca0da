// The idle home and its popups.
#pragma once

#include "screens/Route.h"
#include "screens/routes/battlescreen.h"
#include "screens/routes/widgets.h"

namespace tarn::route {

/// The idle home; on the view layer.
inline const Route<> UIHook{"UIHook"};

struct HookFunctionArgs {
    /// Hides the panel of the extra stage reward, as it is during a battle.
    bool artifactHide = false;
};
/// The HUD of the idle home, which also lies over a chapter battle; on the view layer.
inline const Route<HookFunctionArgs> UIHookFunction{"UIHookFunction"};

/// The idle rates of the stage just won and the next; on the view layer.
inline const Route<> UIHookExp{"UIHookExp"};

/// The chest of the rewards that pile up by themselves, and what it may hold.
inline const Route<> UIHookReward{"UIHookReward"};
inline const Route<> UIHookDropShow{"UIHookDropShow"};
inline const Route<> UIFastFighting{"UIFastFighting"};

struct HangUpArgs {
    std::vector<Reward> rewards;
    /// The idle time that they stand for.
    int64_t seconds = 0;
};
/// What the chest or a fast battle has given.
inline const Route<HangUpArgs> UIHangUp{"UIHangUp", {{kMakeWayForItemDetail, 3}}};

struct ChapterRewardArgs {
    int Type = 1;  ///< a player::PLANTYPE: the main line or the tower
};
inline const Route<ChapterRewardArgs> UIChapterRewardBox{"UIChapterRewardBox", {{kClosedWithBattleScreen, 1}}};
/// The gifts for time spent online.
inline const Route<> UILineReward{"UILineReward"};
/// See `g_checkLevelUp`.
inline const Route<> UILevelUp{"UILevelUp", {{kMakeWayForItemDetail, 2}}};
/// The power guide.
inline const Route<> UIStronger{"UIStronger"};

// Where the idle screens lead.

struct DailyArgs {
    int selectPage = 1;  ///< 1 daily missions, 2 achievements, 3 advanced achievements
};
/// The missions.
inline const Route<DailyArgs> UIDaily{"UIDaily", {{kClosedWithBattleScreen, 2}}};
inline const Route<> UIWorldLv{"UIWorldLv"};
inline const Route<> UIRisks{"UIRisks", {{kClosedWithBattleScreen, 3}}};

struct LevelRankArgs {
    int rankType = 0;
};
inline const Route<LevelRankArgs> UILevelRank{"UILevelRank"};

}  // namespace tarn::route

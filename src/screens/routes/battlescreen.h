// The battle screen and its popups. Code that comes after battle/ opens the screen through battle/Battles.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "screens/Route.h"
#include "screens/routes/framework.h"

namespace tarn {

class BattleMode;
struct BattleRecord;

/// A row of TAB_FightGround. There is at most one battle screen and one running battle of each type.
enum class FightType {
    LineupOnly = 0,  ///< no battle: the saved lineups are edited
    Spar = 100,
    Chapter = 1001,
    Tower = 2000,
    DailyInstance = 3000,
    EndlessTrial = 3001,
    Invasion = 3002,
    Temple = 3003,
    GuildCopy = 4000,
    GuildWar = 4002,
    Arena = 5000,
    MartialArena = 5002,
    ChaosRealm = 6001,
    DimensionBoss = 6002,
    AwakeningTrial = 8000,
    Maze = 9000,
};

namespace route {

struct LineArgs {
    /// Without one, the chapter's next stage. A running battle of its type is resumed instead, with its own mode.
    std::shared_ptr<BattleMode> mode;
    /// Challenges with the saved lineup, without showing it first.
    bool challengeAtOnce = false;
    /// Reopens the screen that the player came from, when the battle screen closes itself.
    std::function<void()> onReturn;
};
/// Open it with g_openDlgWithNameMore on the view layer; its `moreUIType` is its fight type. The chapter's holds the
/// tutorial's next task until it closes.
inline const Route<LineArgs> UILine{"UILine", {}, {{kHoldsTheTutorialTask, static_cast<int>(FightType::Chapter)}}};
/// The popups that the buttons lying over a battle may have opened, which close when the battle screen closes itself.
inline constexpr CloseGroup kClosedWithBattleScreen{"ClosedWithBattleScreen"};

/// An action of a record. All three count from 1.
struct ActionPlace {
    int roundIndex = 1;
    int fireIndex = 1;
    int actionIndex = 1;

    bool operator==(const ActionPlace&) const = default;
};

struct BuffArgs {
    std::shared_ptr<const BattleRecord> battleData;
    std::string leftName;
    std::string rightName;
    /// The action that is being played.
    ActionPlace place;
};
/// Every unit's statuses. battle/overlay/UIBuff.h keeps it in step with the battle.
inline const Route<BuffArgs> UIBuff{"UIBuff"};

struct BuffShowArgs {
    int64_t costerid = 0;
    std::shared_ptr<const BattleRecord> battleData;
    ActionPlace place;
};
/// One unit's statuses, explained.
inline const Route<BuffShowArgs> UIBuffShow{"UIBuffShow"};

}  // namespace route
}  // namespace tarn

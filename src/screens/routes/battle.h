// The screens of battles: their results and statistics, the replay viewer, and the battle screen.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/TextId.h"
#include "proto/battle.pb.h"
#include "proto/item.pb.h"
#include "screens/Route.h"

namespace player {
class AppearanceData;
}

namespace tarn {

struct BattleRecord;

namespace route {

/// What a mode hands to the victory and defeat screens. Open both with g_openDlgWithNameMore.
struct BattleResultArgs {
    std::shared_ptr<const BattleRecord> battleData;
    /// The description line.
    std::string fight_des;
    std::string leftName;
    std::string rightName;

    // Only the victory screen reads the rest. battle/results/ChapterVictory.h fills in a chapter stage's part.
    /// In TAB_FightGround.
    int fight_type = 0;
    std::vector<item::Award> award;
    /// An appearance that the battle brought; a title is presented afterwards.
    std::shared_ptr<const player::AppearanceData> appearanceData;
    /// Markup to show in place of the description.
    std::optional<std::string> hint;
    /// Replaces the confirm button's caption.
    std::optional<TextId> sureText;
    /// Opens the mode's follow-up screens, first thing when the player leaves or the time is up.
    std::function<void()> onLeave;
};
inline const Route<BattleResultArgs> UIWin{"UIWin"};
inline const Route<BattleResultArgs> UILose{"UILose"};

struct FightDataArgs {
    std::vector<battle::NoteItem> notes;
    std::string leftName;
    std::string rightName;
    /// For the replay: the server's id of the battle or, failing that, its record.
    std::optional<uint64_t> battleid;
    std::shared_ptr<const BattleRecord> battledata;
    /// Marks the winning side.
    std::optional<bool> leftWon;
};
/// The damage and healing of every unit.
inline const Route<FightDataArgs> UIFightData{"UIFightData"};

struct FightArgs {
    std::shared_ptr<const BattleRecord> battleData;
};
/// The replay viewer.
inline const Route<FightArgs> UIFight{"UIFight"};

}  // namespace route
}  // namespace tarn

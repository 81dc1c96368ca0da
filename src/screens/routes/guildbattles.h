// The guild's battles: the boss dungeon's result, damage ranking and rank rewards, and the guild war's screens.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "proto/battle.pb.h"
#include "proto/faction.pb.h"
#include "proto/item.pb.h"
#include "screens/Route.h"

namespace tarn {

struct BattleRecord;

namespace route {

struct GuildCopiesEndArgs {
    std::shared_ptr<const BattleRecord> battleData;
    std::vector<battle::NoteItem> notes;
    std::vector<item::Award> award;
    /// The chapter fought.
    uint32_t leveleid = 0;
};
/// What a boss battle played to its end brought the member; it closes itself after a while.
inline const Route<GuildCopiesEndArgs> UIGuildCopiesEnd{"UIGuildCopiesEnd"};

struct GuildCopiesRankArgs {
    /// One boss's records, highest damage first; none when the boss's record was not known.
    std::optional<std::vector<faction::LevelLog>> loglist;
};
/// Every member's damage on one boss, with praise for the first three and each member's battle.
inline const Route<GuildCopiesRankArgs> UIGuildCopiesRank{"UIGuildCopiesRank"};

struct GuildCopiesRewardArgs {
    uint32_t levelid = 0;
};
/// The rewards of each band of damage ranks on one boss.
inline const Route<GuildCopiesRewardArgs> UIGuildCopiesReward{"UIGuildCopiesReward"};

}  // namespace route
}  // namespace tarn

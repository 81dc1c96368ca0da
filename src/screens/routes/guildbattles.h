// The guild's battles: the boss dungeon's result, damage ranking and rank rewards, and the guild war's screens.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "proto/battle.pb.h"
#include "proto/faction.pb.h"
#include "proto/factionwar.pb.h"
#include "proto/item.pb.h"
#include "screens/Route.h"
#include "screens/routes/battle.h"
#include "screens/routes/framework.h"
#include "screens/routes/guild.h"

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
inline const Route<GuildCopiesRankArgs> UIGuildCopiesRank{"UIGuildCopiesRank", {{kClosedOnLeavingTheGuild, 19}}};

struct GuildCopiesRewardArgs {
    uint32_t levelid = 0;
};
/// The rewards of each band of damage ranks on one boss.
inline const Route<GuildCopiesRewardArgs> UIGuildCopiesReward{"UIGuildCopiesReward", {{kClosedOnLeavingTheGuild, 20}}};

struct GuildWarChallengeArgs {
    factionwar::StrongholdInfo data;
    /// Its place in the enemy's list from 1, which is its row of TAB_GuildWarAtk.
    int index = 1;
    uint32_t tserverid = 0;
    uint32_t tfactionid = 0;
};
/// An enemy fort: its defenders and what a win pays, and a challenge at one of three difficulties, or of its ruins.
inline const Route<GuildWarChallengeArgs> UIGuildWarChallenge{"UIGuildWarChallenge", {{kClosedOnLeavingTheGuild, 21}}};

struct GuildWarDefArgs {
    /// The guild that holds the fort.
    uint32_t tserverid = 0;
    uint32_t tfactionid = 0;
    factionwar::StrongholdInfo hold;
};
/// A fort's defenders and the attacks made on it, each with its replay.
inline const Route<GuildWarDefArgs> UIGuildWarDef{"UIGuildWarDef", {{kClosedOnLeavingTheGuild, 22}}};
/// The war's pairings, the own guild's first.
inline const Route<> UIGuildWarList{"UIGuildWarList", {{kClosedOnLeavingTheGuild, 23}}};
/// The battles of the own guild's war, as sentences.
inline const Route<> UIGuildWarLog{"UIGuildWarLog", {{kClosedOnLeavingTheGuild, 24}}};
/// A won guild war battle's rewards.
inline const Route<BattleResultArgs> UIGuildWarWin{"UIGuildWarWin"};

struct GuildWarBoxArgs {
    /// The state of the war day as the map found it: the chests' countdown runs in the evening after the fight.
    int eventstate = 0;
    /// When the day's chests close, on the device's clock.
    int64_t endtime = 0;
};
/// The chests of the war day: the members open one each.
inline const Route<GuildWarBoxArgs> UIGuildWarBox{"UIGuildWarBox", {{kClosedOnLeavingTheGuild, 25}}};
/// The war's achievements of the member and of the guild, by wins, and their claims.
inline const Route<> UIGuildWarReward{"UIGuildWarReward", {{kClosedOnLeavingTheGuild, 26}}};
/// The members' war ranking by merit, with the podium of the first three.
inline const Route<> UIGuildWarRank{"UIGuildWarRank", {{kClosedOnLeavingTheGuild, 27}}};
/// The prizes of each band of war ranks.
inline const Route<> UIGuildWarPrizes{"UIGuildWarPrizes", {{kClosedOnLeavingTheGuild, 28}}};
/// The war shop: goods by shop level, each limited by week or for good.
inline const Route<> UIGuildWarShop{"UIGuildWarShop", {{kClosedOnLeavingTheGuild, 29}}};

/// The earlier boss board: the first chapters' bosses in a line, each with three chests that the guild's damage opens
/// to its members.
inline const Route<> UIGuildMatch{"UIGuildMatch", {{kClosedOnLeavingTheGuild, 57}}, {kHidesTheTitleBar}};
/// More attempts on the earlier board, bought for the whole guild.
inline const Route<> UIGuildHint{"UIGuildHint", {{kClosedOnLeavingTheGuild, 30}}};
/// What each earlier boss's chests hold.
inline const Route<> UIGuildReward{"UIGuildReward", {{kClosedOnLeavingTheGuild, 31}}};

struct GuildBattleEndArgs {
    std::vector<battle::BattleData> battles;
    /// The boss's name.
    std::string fightDes;
    /// The battle shown, of `battles`.
    size_t index = 0;
};
/// An earlier boss battle won or lost: the damage of the attackers, its replay and its statistics.
inline const Route<GuildBattleEndArgs> UIGuildWin{"UIGuildWin"};
inline const Route<GuildBattleEndArgs> UIGuildFail{"UIGuildFail"};

}  // namespace route
}  // namespace tarn

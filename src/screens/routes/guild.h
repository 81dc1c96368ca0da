// The guild's screens that earlier code opens or closes, and those that the guild's own screens open by name.
#pragma once

#include "screens/Route.h"

namespace tarn::route {

inline const Route<> UIGuildHome{"UIGuildHome"};
inline const Route<> UIGuildCreate{"UIGuildCreate"};
inline const Route<> UIGuildList{"UIGuildList"};
inline const Route<> UIGuildHall{"UIGuildHall"};
inline const Route<> UIGuildMain{"UIGuildMain"};
inline const Route<> UIGuildApplyList{"UIGuildApplyList"};
struct GuildNoticeArgs {
    /// 1 edits the notice of the hall.
    int kind = 1;
};
inline const Route<GuildNoticeArgs> UIGuildNotice{"UIGuildNotice"};
inline const Route<> UIGuildRename{"UIGuildRename"};
inline const Route<> UIGuildSetJoinNeed{"UIGuildSetJoinNeed"};
inline const Route<> UIGuildBuild{"UIGuildBuild"};
inline const Route<> UIGuildRed{"UIGuildRed"};
/// The guild boss, which a gather call in chat leads to.
inline const Route<> UIGuildCopies{"UIGuildCopies"};
inline const Route<> UIGuildSkill{"UIGuildSkill"};
inline const Route<> UIGuildWar{"UIGuildWar"};
inline const Route<> UIGuildGame{"UIGuildGame"};
inline const Route<> UIGuildActive{"UIGuildActive"};
struct GuildRankArgs {
    /// The leaderboard that it asks for; 16 ranks the guilds.
    int rankType = 16;
};
inline const Route<GuildRankArgs> UIGuildRank{"UIGuildRank"};
inline const Route<> UIGuildLog{"UIGuildLog"};
/// The badge picker; the founding form takes what it picks.
inline const Route<> UIGuildSelectIcon{"UIGuildSelectIcon"};

}  // namespace tarn::route

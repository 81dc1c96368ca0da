// The guild's screens that earlier code opens or closes, and those that the guild's own screens open by name.
#pragma once

#include <functional>

#include "proto/faction.pb.h"
#include "proto/player.pb.h"
#include "screens/Route.h"
#include "screens/routes/framework.h"
#include "screens/routes/widgets.h"

namespace tarn::route {

/// The screens of a member of a guild, which close when the player record shows the player out of it: popups first,
/// the hall last.
inline constexpr CloseGroup kClosedOnLeavingTheGuild{"ClosedOnLeavingTheGuild"};

inline const Route<> UIGuildHome{"UIGuildHome"};
inline const Route<> UIGuildCreate{"UIGuildCreate", {}, {kHidesTheTitleBar}};
inline const Route<> UIGuildList{"UIGuildList", {}, {kHidesTheTitleBar}};
inline const Route<> UIGuildHall{"UIGuildHall", {{kClosedOnLeavingTheGuild, 99}}, {kHidesTheTitleBar}};
inline const Route<> UIGuildMain{"UIGuildMain", {{kClosedOnLeavingTheGuild, 50}}, {kHidesTheTitleBar}};
inline const Route<> UIGuildApplyList{"UIGuildApplyList", {{kClosedOnLeavingTheGuild, 1}}};
struct GuildMemberArgs {
    faction::Member member;
};
/// Hands the chair over, appoints or dismisses a vice-chairman, or removes the member.
inline const Route<GuildMemberArgs> UIGuildOperate{"UIGuildOperate", {{kClosedOnLeavingTheGuild, 2}}};
/// Starts the impeachment of the absent chairman.
inline const Route<GuildMemberArgs> UIGuildImpeach{"UIGuildImpeach", {{kClosedOnLeavingTheGuild, 3}}};
struct GuildQuitArgs {
    enum class Kind { Quit = 1, Dissolve = 2 };
    Kind kind = Kind::Quit;
    /// Runs on confirmation.
    std::function<void()> action;
};
inline const Route<GuildQuitArgs> UIGuildQuit{"UIGuildQuit", {{kClosedOnLeavingTheGuild, 4}}};
/// The player's own card in the guild, with the way to hand the chair over.
inline const Route<> UIGuildMemberInfo{"UIGuildMemberInfo", {{kClosedOnLeavingTheGuild, 5}}};
struct GuildSuccessorArgs {
    enum class Kind { QuitAfterHandOver = 1, HandOver = 2 };
    Kind kind = Kind::HandOver;
};
inline const Route<GuildSuccessorArgs> UIGuildlSelectHeader{"UIGuildlSelectHeader", {{kClosedOnLeavingTheGuild, 6}}};
/// Gives a member another rank, or removes the member.
inline const Route<GuildMemberArgs> UIGuildJob{"UIGuildJob", {{kClosedOnLeavingTheGuild, 7}}};
/// The two members with the best claim to the chair.
inline const Route<> UIGuildInheritRank{"UIGuildInheritRank", {{kClosedOnLeavingTheGuild, 8}}};
struct GuildNoticeArgs {
    /// 1 edits the notice of the hall.
    int kind = 1;
};
inline const Route<GuildNoticeArgs> UIGuildNotice{"UIGuildNotice", {{kClosedOnLeavingTheGuild, 9}}};
inline const Route<> UIGuildRename{"UIGuildRename", {{kClosedOnLeavingTheGuild, 10}}};
inline const Route<> UIGuildSetJoinNeed{"UIGuildSetJoinNeed", {{kClosedOnLeavingTheGuild, 11}}};
inline const Route<> UIGuildBuild{"UIGuildBuild", {{kClosedOnLeavingTheGuild, 12}}};
struct GuildRedArgs {
    /// Shows the envelopes to grab in place of the packs for sale, also on the open screen.
    bool grab = false;
};
inline const Route<GuildRedArgs> UIGuildRed{"UIGuildRed", {{kClosedOnLeavingTheGuild, 51}}};
/// The guild boss, which a gather call in chat leads to.
inline const Route<> UIGuildCopies{"UIGuildCopies", {{kClosedOnLeavingTheGuild, 52}}, {kHidesTheTitleBar}};
struct GuildSkillArgs {
    /// The profession shown first, 1 to 4.
    int selectPage = 1;
};
inline const Route<GuildSkillArgs> UIGuildSkill{"UIGuildSkill", {{kClosedOnLeavingTheGuild, 53}}, {kHidesTheTitleBar}};
struct GuildSkillResetArgs {
    int page = 1;
    /// The open tab's current row, of the stat or the gift table by `kind`.
    int64_t row = 0;
    uint32_t kind = 0;
};
/// Gives a profession's skills of one kind back for diamonds, with a refund.
inline const Route<GuildSkillResetArgs> UIGuildSkillReset{"UIGuildSkillReset", {{kClosedOnLeavingTheGuild, 13}}};
struct GuildSpecialSkillArgs {
    player::TRICKINFO record;
};
/// The special gift skill of a profession, and its next level.
inline const Route<GuildSpecialSkillArgs> UIGuildSkillUp{"UIGuildSkillUp", {{kClosedOnLeavingTheGuild, 14}}};
struct GuildSkillLevelArgs {
    /// The gift row reached.
    int64_t row = 0;
};
inline const Route<GuildSkillLevelArgs> UIGuildSkillLvUp{"UIGuildSkillLvUp", {{kClosedOnLeavingTheGuild, 15}}};
inline const Route<> UIGuildWar{"UIGuildWar", {{kClosedOnLeavingTheGuild, 54}}};
inline const Route<> UIGuildGame{"UIGuildGame", {{kClosedOnLeavingTheGuild, 55}}, {kHidesTheTitleBar}};
/// The mini-game's rewards for each number of creatures found.
inline const Route<> UIGuildGameReward{"UIGuildGameReward", {{kClosedOnLeavingTheGuild, 16}}};
inline const Route<> UIGuildActive{"UIGuildActive", {{kClosedOnLeavingTheGuild, 56}}, {kHidesTheTitleBar}};
/// What each activity level gives.
inline const Route<> UIGuildActiveReward{"UIGuildActiveReward", {{kClosedOnLeavingTheGuild, 17}}};
struct GuildRankArgs {
    /// The leaderboard that it asks for; 16 ranks the guilds.
    int rankType = 16;
};
inline const Route<GuildRankArgs> UIGuildRank{"UIGuildRank"};
/// The guild's log, as the last reply to the hall's request gave it.
inline const Route<> UIGuildLog{"UIGuildLog", {{kClosedOnLeavingTheGuild, 18}}};
struct GuildRuleArgs {
    RuleId rule{};
};
/// The rules of a guild activity.
inline const Route<GuildRuleArgs> UIGuildRule{"UIGuildRule"};
struct GuildIconArgs {
    enum class Mode { ForOpener = 1, OwnGuild = 2 };
    Mode mode = Mode::OwnGuild;
    /// Takes the badge that is picked for the opener.
    std::function<void(uint32_t badge)> onPicked;
};
/// The badge picker: for the founding form, or to change the own guild's badge.
inline const Route<GuildIconArgs> UIGuildSelectIcon{"UIGuildSelectIcon"};

}  // namespace tarn::route

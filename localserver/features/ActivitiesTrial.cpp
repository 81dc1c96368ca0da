// The extreme trial: a chapter of TAB_ExtremeTraining at a time, each with three bosses fought in order with the
// trial's own lineup. A chapter lasts its row's hours from the role's first request of it; then the next one begins.
// The wins of every player on the server are kept for the others to watch.
#include "data/rules/Drops.h"
#include "data/tables/HeroTables.h"
#include "data/tables/TrialTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Rewards.h"
#include "proto/activity.pb.h"

namespace tarn::server {
namespace {
// Keeps a role's place in the trial as three stored numbers and shares the winners' logs through
// one record of the world's store. Showing the state and fighting both begin with trialOf, which
// starts the next chapter when the time is up, so even a look can move the role on. A win pays the
// drop, advances the boss and adds a log that stateOf later shows to others; a loss changes none
// of these.
constexpr uint32_t kGmid = 601;
constexpr uint32_t kActivityId = 6001;
constexpr uint32_t kSlot = 2;
constexpr uint32_t kInSlot = 9;
constexpr uint32_t kBosses = 3;
constexpr int kFightType = 8000;
constexpr int kLogsKept = 5;

// The members refer to the role's stored numbers, so an assignment is kept at once. This works
// through a const Trial too, as in challenge.
struct Trial {
    int64_t& chapter;
    int64_t& boss;
    int64_t& endsAt;
};

/// The role's chapter, moved on to the next when it has ended.
Trial trialOf(Role& role) {
    Trial trial{role.store.number("trial.chapter"), role.store.number("trial.boss"), role.store.number("trial.ends")};
    const int chapters = static_cast<int>(g_tab<TAB_ExtremeTraining>().count());
    if (trial.chapter == 0 || World::now() >= trial.endsAt) {
        // Wraps after the last row: with 5 chapters, 4 leads to 5 and 5 to 1. The table therefore
        // needs rows numbered from 1 without gaps.
        trial.chapter = trial.chapter == 0 ? 1 : trial.chapter % chapters + 1;
        trial.boss = 1;
        // Counts from now and not from the old end, so a role that was away for long moves on by
        // one chapter. A Time of 48 gives 172800 seconds.
        trial.endsAt = World::now() + int64_t{g_tab<TAB_ExtremeTraining>(static_cast<int>(trial.chapter))->Time} * 3600;
    }
    return trial;
}

/// The wins of every player, by chapter and boss.
activity::MSG_ACTIVITY_EXTREMETRAINING_RESP& winsOnServer() {
    // The reply message serves as the storage format here, and just its chapter list is used.
    return World::current().store.record<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>("trial.wins");
}

// Adds an empty entry when the pair has none, so merely showing a chapter creates entries for its
// bosses.
activity::ChapterInfo& winsAgainst(uint32_t chapter, uint32_t boss) {
    for (activity::ChapterInfo& entry : *winsOnServer().mutable_chapterlist()) {
        if (entry.chapterid() == chapter && entry.bossindex() == boss) return entry;
    }
    activity::ChapterInfo& entry = *winsOnServer().add_chapterlist();
    entry.set_chapterid(chapter);
    entry.set_bossindex(boss);
    return entry;
}

activity::MSG_ACTIVITY_EXTREMETRAINING_RESP stateOf(Role& role) {
    const Trial trial = trialOf(role);
    const auto chapter = static_cast<uint32_t>(trial.chapter);
    const TAB_ExtremeTraining& row = *g_tab<TAB_ExtremeTraining>(static_cast<int>(chapter));

    activity::MSG_ACTIVITY_EXTREMETRAINING_RESP state;
    state.set_chapterid(chapter);
    // This is 4 once all three bosses are beaten, and stays so until the chapter ends.
    state.set_bossindex(static_cast<uint32_t>(trial.boss));
    state.set_rewardflag(0);
    activity::SpecialActivityInfo& info = *state.mutable_sinfo();
    info.set_gmid(kGmid);
    info.set_activityid(kActivityId);
    info.set_outside(kSlot);
    info.set_inside(kInSlot);
    info.set_activityname("极限特训");
    info.set_starttime(static_cast<uint32_t>(trial.endsAt - int64_t{row.Time} * 3600));
    info.set_endimte(static_cast<uint32_t>(trial.endsAt));
    info.set_status(1);
    info.set_picture(1);
    info.set_delayday(0);
    for (uint32_t boss = 1; boss <= kBosses; ++boss) {
        activity::ChapterInfo& entry = *state.add_chapterlist();
        entry.set_chapterid(chapter);
        entry.set_bossindex(boss);
        entry.set_endimte(static_cast<uint32_t>(trial.endsAt));
        *entry.mutable_logs() = winsAgainst(chapter, boss).logs();
        // Boss numbers and nth both start at 1. A boss without a drop in the row is listed without
        // rewards.
        if (boss <= row.u_ResDrop.size()) {
            for (const ItemCount& reward : g_getRewardByDropId(row.u_ResDrop.nth(boss), DropAmount::Least)) {
                activity::ActivityReward& shown = *entry.add_reward();
                shown.set_configid(static_cast<uint32_t>(reward.id));
                shown.set_count(reward.count);
                shown.set_rewardtype(1);
            }
        }
    }
    return state;
}

activity::MSG_ACTIVITY_EXTREMETRAINING_CHALLENGE_RESP challenge(
    Role& role, const activity::MSG_ACTIVITY_EXTREMETRAINING_CHALLENGE_REQ&) {
    const Trial trial = trialOf(role);
    // Refuses boss 4, the mark of a finished chapter.
    require(trial.boss >= 1 && trial.boss <= kBosses, msg::ERR_INVAILD_REQUEST);
    const auto chapter = static_cast<uint32_t>(trial.chapter);
    // A copy, because a win advances trial.boss before the log is filed under the boss just
    // beaten.
    const auto boss = static_cast<uint32_t>(trial.boss);
    const TAB_ExtremeTraining& row = *g_tab<TAB_ExtremeTraining>(static_cast<int>(chapter));
    require(boss <= row.u_Monster.size(), msg::ERR_INVAILD_REQUEST);

    const sim::Team attackers = teamOf(role, lineup::LIMITTEST);
    const auto shown =
        boss <= row.u_ShowMonster.size() ? g_tab<TAB_Monster>(row.u_ShowMonster.nth(boss)) : RowRef<TAB_Monster>();
    const sim::Team defenders =
        sim::monsterTeam(shown ? shown->s_Name : std::string_view(), row.u_Monster.nth(boss), row.Formationid);
    const FoughtBattle fought = fight(attackers, defenders, kFightType);

    activity::MSG_ACTIVITY_EXTREMETRAINING_CHALLENGE_RESP reply;
    *reply.mutable_data() = fought.data;
    if (fought.won()) {
        if (boss <= row.u_ResDrop.size()) grantDrop(role, row.u_ResDrop.nth(boss), reply.mutable_award());
        trial.boss = boss + 1;
        auto& logs = *winsAgainst(chapter, boss).mutable_logs();
        // New logs go to the end and the surplus is cut from the front, so a sixth win drops the
        // oldest.
        activity::ChapterChallengeLog& log = *logs.Add();
        log.set_playerid(role.player.id());
        log.set_name(role.player.name());
        log.set_lv(role.player.lv());
        log.set_headid(role.player.configid());
        log.set_headframe(role.player.head_frame());
        log.set_fightpower(role.player.fightpower());
        log.set_battleid(fought.id);
        log.set_create_time(static_cast<uint32_t>(World::now()));
        while (logs.size() > kLogsKept) logs.DeleteSubrange(0, 1);
    }
    reply.set_chapterid(chapter);
    // After a win this is the next boss, while the chapter is the one just fought.
    reply.set_bossindex(static_cast<uint32_t>(trial.boss));
    return reply;
}

const Feature kTrial([](Registry& on) {
    on.request(stateOf);
    on.request(challenge);
    // The chapter's bosses, fought in order until one is lost.
    on.morning([](Role& role) {
        // Each round either advances the boss or breaks off, so the loop ends: a third win leaves
        // boss 4, and a loss leaves the number as it was before.
        while (trialOf(role).boss <= kBosses) {
            const int64_t before = trialOf(role).boss;
            challenge(role, {});
            if (trialOf(role).boss == before) break;
        }
    });
});

}  // namespace
}  // namespace tarn::server

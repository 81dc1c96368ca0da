// The endless trial: runs of levels (TAB_EndlessLevel) fought with the trial's own lineup, each run from today's start
// level until a level is lost, the line's last is won or the run is given up. The comprehensive line is always open,
// with one race line beside it; a won level grants its daily reward, and the run's rewards are told when it ends.
// Heroes come back to full health at each level: this server keeps no wounds. A friend's hero taken for the trial
// (AdventureFriendHelp.cpp) fights where the trial's lineup places it.
#include "data/LocalData.h"
#include "data/rules/Adventure.h"
#include "data/tables/TrialTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "proto/infinitetrial.pb.h"
#include "proto/player.pb.h"

namespace tarn::server {
namespace {
constexpr int kFightType = 3001;
constexpr uint32_t kRaceLine = 2;
constexpr int kPlanOffset = 2;
constexpr uint32_t kRankingOffset = 7;
constexpr uint32_t kLines = 5;

infinitetrial::MSG_INFINITETRIAL_OPEN_RESP& trialOf(Role& role) {
    auto& state = role.store.record<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>("trial");
    if (state.infinitelist_size() == 0) {
        for (const uint32_t line : {1u, kRaceLine}) {
            infinitetrial::InfiniteData& data = *state.add_infinitelist();
            data.set_ctype(line);
            data.set_curchapterid(1);
            // The cast has climbed some way already, the higher their level the further.
            data.set_maxchapterid(isCastMember(role.player.id()) ? role.player.lv() * (line == 1 ? 2 : 1) : 0);
            data.set_initchapterid(1);
            data.set_rewardchapterid(0);
            data.set_first(1);
        }
        state.set_ctype(0);
        state.set_over(1);
        state.set_nexttype(kRaceLine + 1);
    }
    return state;
}

infinitetrial::InfiniteData& lineOf(Role& role, uint32_t line) {
    for (infinitetrial::InfiniteData& data : *trialOf(role).mutable_infinitelist()) {
        if (data.ctype() == line) return data;
    }
    refuse(msg::ERR_INVAILD_REQUEST);
}

/// What the run has earned so far, kept in the form of the reply that tells it.
infinitetrial::MSG_INFINITETRIAL_CANCElCHALLENGE_RESP& runAwards(Role& role) {
    return role.store.record<infinitetrial::MSG_INFINITETRIAL_CANCElCHALLENGE_RESP>("trial.run");
}

void tellOfBest(Role& role, const infinitetrial::InfiniteData& line) {
    player::MSG_PLAYER_PLANUPDATE_RESP update;
    player::PlanData& plan = *update.mutable_plan();
    plan.set_tid(line.ctype() + kPlanOffset);
    plan.set_val(line.maxchapterid());
    role.store.number(fmt::format("plan.value/{}", plan.tid())) = line.maxchapterid();
    plan.set_rewardindex(static_cast<uint32_t>(role.store.number(fmt::format("plan.claimed/{}", plan.tid()))));
    role.push(update);
}

/// The trial's lineup, with the friend's hero that the role has taken where the lineup places it.
sim::Team trialTeam(Role& role) {
    sim::Team team = teamOf(role, lineup::INFINITE);
    const int64_t from = role.store.number("trial.lease.from");
    if (from == 0) return team;
    Role& owner = World::current().role(static_cast<uint32_t>(from));
    const lineup::Lineup saved = lineupOf(role, lineup::INFINITE);
    for (int cell = 0; cell < saved.heroid_size(); ++cell) {
        const uint64_t id = saved.heroid(cell);
        if (!role.heroes.contains(id) && owner.heroes.contains(id))
            team.fighters.push_back(sim::fighterOf(owner.heroes.at(id), cell + 1));
    }
    return team;
}

infinitetrial::MSG_INFINITETRIAL_OPEN_RESP open(Role& role) {
    infinitetrial::MSG_INFINITETRIAL_OPEN_RESP state = trialOf(role);
    state.set_nexttypetime(static_cast<uint32_t>(World::now() + 2 * 24 * 3600));
    state.set_play(0);
    return state;
}

infinitetrial::MSG_INFINITETRIAL_CHALLENGE_RESP challenge(
    Role& role, const infinitetrial::MSG_INFINITETRIAL_CHALLENGE_REQ& request) {
    auto& state = trialOf(role);
    infinitetrial::InfiniteData& line = lineOf(role, request.ctype());
    if (request.reset() == 1) {
        line.set_curchapterid(line.initchapterid());
        state.set_ctype(request.ctype());
        state.set_over(0);
        runAwards(role).clear_award();
    }
    require(state.ctype() == request.ctype() && state.over() == 0);
    const int levels = trialLevels(static_cast<int>(line.ctype())).count();
    const auto level =
        LocalData::getEndlessLevelData(static_cast<int>(line.ctype()), static_cast<int>(line.curchapterid()));
    require(static_cast<bool>(level));

    const FoughtBattle fought =
        fight(trialTeam(role), sim::monsterTeam(level->s_Name, level->u_Monster, level->Formationid), kFightType);
    for (infinitetrial::InfiniteData& each : *state.mutable_infinitelist()) each.set_first(0);
    if (fought.won()) {
        grantDrop(role, level->EveryDayReward, runAwards(role).mutable_award());
        line.set_rewardchapterid(std::max(line.rewardchapterid(), line.curchapterid()));
        line.set_maxchapterid(std::max(line.maxchapterid(), line.curchapterid()));
        line.set_curchapterid(line.curchapterid() + 1);
        tellOfBest(role, line);
        if (std::cmp_greater(line.curchapterid(), levels)) state.set_over(1);
    } else {
        state.set_over(1);
    }

    infinitetrial::MSG_INFINITETRIAL_CHALLENGE_RESP reply;
    reply.set_ctype(line.ctype());
    reply.set_chapterid(line.curchapterid());
    *reply.mutable_data() = fought.data;
    reply.set_over(state.over());
    reply.set_maxchapterid(line.maxchapterid());
    reply.set_rewardchapterid(line.rewardchapterid());
    if (state.over() == 1) *reply.mutable_award() = runAwards(role).award();
    return reply;
}

infinitetrial::MSG_INFINITETRIAL_CANCElCHALLENGE_RESP giveUp(
    Role& role, const infinitetrial::MSG_INFINITETRIAL_CANCElCHALLENGE_REQ& request) {
    auto& state = trialOf(role);
    require(state.ctype() == request.ctype() && state.over() == 0);
    const infinitetrial::InfiniteData& line = lineOf(role, request.ctype());
    state.set_over(1);
    state.set_ctype(0);
    infinitetrial::MSG_INFINITETRIAL_CANCElCHALLENGE_RESP reply;
    reply.set_ctype(line.ctype());
    reply.set_chapterid(line.curchapterid());
    reply.set_rewardchapterid(line.rewardchapterid());
    *reply.mutable_award() = runAwards(role).award();
    return reply;
}

infinitetrial::MSG_INFINITETRIAL_CHOSESKILL_RESP chooseSkill(
    Role& role, const infinitetrial::MSG_INFINITETRIAL_CHOSESKILL_REQ& request) {
    const auto rules = g_tab<TAB_EndlessChose>(TAB_EndlessChose::kRow);
    require(request.skillids_size() == 1 && rules && rules->u_Skillid.contains(static_cast<int>(request.skillids(0))));
    trialOf(role).add_skillids(request.skillids(0));
    return {};
}

/// A line's board ranks the best levels reached on it.
std::optional<int64_t> bestOnLine(Role& role, uint32_t board) {
    if (board <= kRankingOffset || board > kRankingOffset + kLines) return std::nullopt;
    for (const infinitetrial::InfiniteData& line : trialOf(role).infinitelist()) {
        if (line.ctype() == board - kRankingOffset) return line.maxchapterid();
    }
    return 0;
}

const Feature kTrial([](Registry& on) {
    on.rankingBoard(bestOnLine);
    on.request(open);
    on.request(challenge);
    on.request(giveUp);
    on.request(chooseSkill);
    on.command("trial-best LINE LEVEL", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        infinitetrial::InfiniteData& line = lineOf(role, static_cast<uint32_t>(arguments.number(0)));
        line.set_maxchapterid(static_cast<uint32_t>(arguments.number(1)));
        tellOfBest(role, line);
        role.push(open(role));
        return "";
    });
    // Today's start level of a line, as the day's reset would set it for a player who has come that far.
    on.command("trial-start LINE LEVEL", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        infinitetrial::InfiniteData& line = lineOf(role, static_cast<uint32_t>(arguments.number(0)));
        const int64_t level = arguments.number(1);
        require(level >= 1 && level <= trialLevels(static_cast<int>(line.ctype())).count());
        line.set_initchapterid(static_cast<uint32_t>(level));
        line.set_curchapterid(static_cast<uint32_t>(level));
        line.set_maxchapterid(std::max<uint32_t>(line.maxchapterid(), static_cast<uint32_t>(level - 1)));
        role.push(open(role));
        return "";
    });
    // A run begun at a level of the line whose first level is being fought, as the server tells a client that comes
    // back in the middle of it: that battle plays out in the background and the run goes on from there.
    on.command("trial-run LINE LEVEL", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        const auto ctype = static_cast<uint32_t>(arguments.number(0));
        infinitetrial::InfiniteData& line = lineOf(role, ctype);
        const int64_t level = arguments.number(1);
        require(level >= 1 && level <= trialLevels(static_cast<int>(ctype)).count());
        line.set_initchapterid(static_cast<uint32_t>(level));
        infinitetrial::MSG_INFINITETRIAL_CHALLENGE_REQ begin;
        begin.set_ctype(ctype);
        begin.set_reset(1);
        const infinitetrial::MSG_INFINITETRIAL_CHALLENGE_RESP fought = challenge(role, begin);
        infinitetrial::MSG_INFINITETRIAL_OPEN_RESP state = open(role);
        state.set_play(1);
        *state.mutable_data() = fought.data();
        *state.mutable_award() = fought.award();
        role.push(state);
        return "";
    });
    // Today's run of the comprehensive line, fought from its start level until a level is lost.
    on.morning([](Role& role) {
        infinitetrial::MSG_INFINITETRIAL_CHALLENGE_REQ next;
        next.set_ctype(1);
        next.set_reset(1);
        while (challenge(role, next).over() == 0) next.set_reset(0);
    });
    on.newDay([](Role& role) {
        for (infinitetrial::InfiniteData& line : *trialOf(role).mutable_infinitelist()) {
            line.set_first(1);
            line.set_rewardchapterid(0);
        }
    });
});

}  // namespace
}  // namespace tarn::server

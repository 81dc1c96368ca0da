// Daily missions with their activeness chests, achievement chains and advanced achievements. Progress is the player's
// level or power for those kinds and otherwise a counter of the kind (a daily counter starts again each day); a claim
// grants the row's drop, and a daily one its activeness points, and pushes the mission's new state before the reply.
#include "localserver/features/Missions.h"

#include "base/ClaimFlags.h"
#include "data/rules/Goals.h"
#include "data/tables/MissionTables.h"
#include "localserver/core/Session.h"
#include "localserver/core/World.h"
#include "localserver/features/ActivityCalendar.h"
#include "localserver/role/Rewards.h"

namespace tarn::server {
namespace {
constexpr uint32_t kDaily = 1;
constexpr uint32_t kAchievement = 2;
constexpr uint32_t kAdvanced = 3;
constexpr int kPlayerLevel = 13;
constexpr int kPower = 27;
constexpr int kLogin = 1;
constexpr int kActivenessItem = 8013;

int64_t& claimed(Role& role, uint32_t datatype, int configid) {
    return role.store.number(fmt::format("mission.{}.{}.claimed", datatype, configid));
}

int64_t dailyCount(Role& role, int kind) {
    if (kind == kLogin) return 1;
    return role.store.number(fmt::format("daily.{}", kind));
}

int64_t lastingCount(Role& role, int kind) {
    if (kind == kLogin) return loginDayOf(role);  // the role comes in on each of its days
    if (kind == kPlayerLevel) return role.player.lv();
    if (kind == kPower) return role.player.fightpower();
    return role.store.number(fmt::format("task.{}", kind));
}

mission::Mission record(uint32_t datatype, int configid, int64_t progress, bool done) {
    mission::Mission mission;
    mission.set_id(static_cast<uint64_t>(datatype) * 100000 + static_cast<uint64_t>(configid));
    mission.set_configid(static_cast<uint32_t>(configid));
    mission.set_datatype(datatype);
    mission.set_progress(static_cast<uint32_t>(std::clamp<int64_t>(progress, 0, UINT32_MAX)));
    mission.set_status(done ? 1 : 0);
    return mission;
}

mission::Mission dailyRecord(Role& role, const TAB_DailyMission& row) {
    return record(kDaily, row.id, dailyCount(role, row.Type), claimed(role, kDaily, row.id) != 0);
}

mission::Mission stepRecord(Role& role, const TAB_Achievement& row) {
    return record(kAchievement, row.id, lastingCount(role, row.Type), claimed(role, kAchievement, row.id) != 0);
}

mission::Mission advancedRecord(Role& role, const TAB_AdvAchievement& row) {
    return record(kAdvanced, row.id, lastingCount(role, row.Type), claimed(role, kAdvanced, row.id) != 0);
}

/// Of each chain, the first step in id order that is not claimed, or its last step once all are.
std::vector<RowRef<TAB_Achievement>> currentSteps(Role& role) {
    std::vector<RowRef<TAB_Achievement>> steps;
    for (const auto& step : g_tabSrc<TAB_Achievement>()) {
        const auto held = std::ranges::find_if(steps, [&](const auto& other) { return other->Group == step.Group; });
        if (held == steps.end()) {
            steps.emplace_back(step);
        } else if (claimed(role, kAchievement, (*held)->id) != 0) {
            *held = step;
        }
    }
    return steps;
}

std::vector<mission::Mission> allRecords(Role& role, uint32_t datatype) {
    std::vector<mission::Mission> records;
    if (datatype == kDaily) {
        for (const auto& row : g_tabSrc<TAB_DailyMission>()) records.push_back(dailyRecord(role, row));
    } else if (datatype == kAchievement) {
        for (const auto& step : currentSteps(role)) records.push_back(stepRecord(role, *step));
    } else if (datatype == kAdvanced) {
        for (const auto& row : g_tabSrc<TAB_AdvAchievement>()) records.push_back(advancedRecord(role, row));
    }
    return records;
}

mission::MSG_MISSION_UPDATE_RESP updateOf(const mission::Mission& mission) {
    mission::MSG_MISSION_UPDATE_RESP update;
    *update.mutable_mission() = mission;
    return update;
}

/// The missions whose progress has moved since the client was last told, each as an update. `send` takes them.
/// A client that has not asked for a kind yet hears of it with the list.
template <class Send>
void tellOfProgress(Role& role, Send send) {
    for (const uint32_t datatype : {kDaily, kAchievement, kAdvanced}) {
        if (role.store.number(fmt::format("mission.{}.listed", datatype)) == 0) continue;
        for (const mission::Mission& mission : allRecords(role, datatype)) {
            int64_t& told = role.store.number(fmt::format("mission.{}.{}.told", datatype, mission.configid()));
            if (std::exchange(told, mission.progress()) != mission.progress()) send(updateOf(mission));
        }
    }
}

mission::MSG_MISSION_DAY_ENLIVEN_RESP openChest(Role& role, const mission::MSG_MISSION_DAY_ENLIVEN_REQ& request) {
    const auto chests = g_tabSrc<TAB_DailyActive>();
    const int number = static_cast<int>(request.configid());
    require(chests.hasNth(number));
    const TAB_DailyActive& chest = chests.nth(number);
    require(role.player.enliven() >= chest.Enliven, msg::ERR_INVAILD_REQUEST);
    require(!g_isFinishByIndex(role.player.enliven_award(), number), msg::ERR_INVAILD_REQUEST);
    role.player.set_enliven_award(role.player.enliven_award() | 1u << (number - 1));

    mission::MSG_MISSION_DAY_ENLIVEN_RESP reply;
    reply.set_configid(request.configid());
    grantDrop(role, chest.Dropid, reply.mutable_award());
    return reply;
}

const Feature kMissions([](Registry& on) {
    on.request(openChest);
    on.newDay([](Role& role) {
        for (const auto& row : g_tabSrc<TAB_DailyMission>()) {
            claimed(role, kDaily, row.id) = 0;
            role.store.number(fmt::format("daily.{}", row.Type)) = 0;
        }
        role.player.set_enliven(0);
        role.player.set_enliven_award(0);
    });
    // Counts a kind of deed, for the missions of that kind; `daily` for today's missions. The client hears at once.
    const auto count = [](std::string_view prefix) {
        return [prefix](const Arguments& arguments) {
            Role& role = World::current().currentRole();
            role.store.number(fmt::format("{}.{}", prefix, arguments.number(0))) = arguments.number(1);
            tellOfProgress(role, [](const auto& update) {
                for (Session* session : World::current().sessions) {
                    if (session->inScene) session->send(update);
                }
            });
            return std::string();
        };
    };
    // The achievements met long ago are claimed; today's missions wait for the evening's look.
    on.morning(
        [](Role& role) {
            for (const uint32_t datatype : {kAchievement, kAdvanced}) {
                for (bool claimedOne = true; claimedOne;) {
                    claimedOne = false;
                    for (const mission::Mission& mission : allRecords(role, datatype)) {
                        if (mission.status() != 0) continue;
                        mission::MSG_MISSION_GET_REWARD_REQ claim;
                        claim.set_datatype(datatype);
                        claim.set_configid(mission.configid());
                        try {
                            claimPlayerMission(role, claim);
                            claimedOne = true;
                        } catch (const Refusal&) {
                            // not met yet: a refusal changes nothing
                        }
                    }
                }
            }
        },
        Registry::MorningStep::Claims);
    on.command("daily KIND COUNT", count("daily"));
    on.command("deed KIND COUNT", count("task"));
});

}  // namespace

mission::MSG_MISSION_GET_LIST_RESP listPlayerMissions(Role& role, uint32_t datatype) {
    mission::MSG_MISSION_GET_LIST_RESP reply;
    reply.set_datatype(datatype);
    role.store.number(fmt::format("mission.{}.listed", datatype)) = 1;
    for (const mission::Mission& mission : allRecords(role, datatype)) {
        *reply.add_list() = mission;
        role.store.number(fmt::format("mission.{}.{}.told", datatype, mission.configid())) = mission.progress();
    }
    return reply;
}

mission::MSG_MISSION_GET_REWARD_RESP claimPlayerMission(Role& role,
                                                        const mission::MSG_MISSION_GET_REWARD_REQ& request) {
    const int configid = static_cast<int>(request.configid());
    const uint32_t datatype = request.datatype();
    require(claimed(role, datatype, configid) == 0, msg::ERR_INVAILD_REQUEST);
    mission::MSG_MISSION_GET_REWARD_RESP reply;
    reply.set_configid(request.configid());
    reply.set_datatype(datatype);

    if (datatype == kDaily) {
        const auto row = g_tab<TAB_DailyMission>(configid);
        require(row && std::cmp_greater_equal(role.player.lv(), row->Open) &&
                dailyCount(role, row->Type) >= row->Progress);
        claimed(role, kDaily, configid) = 1;
        grantDrop(role, row->Dropid, reply.mutable_award());
        grant(role, ItemCount{kActivenessItem, row->Enliven}, reply.mutable_award());
        role.push(updateOf(dailyRecord(role, *row)));
    } else if (datatype == kAchievement) {
        const auto steps = currentSteps(role);
        const auto step = std::ranges::find_if(steps, [&](const auto& held) { return held->id == configid; });
        require(step != steps.end());
        const TAB_Achievement& row = **step;
        require(isGoalMet(row.CompareType, lastingCount(role, row.Type), row.Progress));
        claimed(role, kAchievement, configid) = 1;
        grantDrop(role, row.Dropid, reply.mutable_award());
        // The chain moves on to its next step; a chain at its end reports the step claimed, and the client drops it.
        const auto stepsNow = currentSteps(role);
        const auto next = std::ranges::find_if(stepsNow, [&](const auto& held) { return held->Group == row.Group; });
        role.push(updateOf(stepRecord(role, **next)));
    } else {
        require(datatype == kAdvanced);
        const auto row = g_tab<TAB_AdvAchievement>(configid);
        require(row && isGoalMet(row->CompareType, lastingCount(role, row->Type), row->Progress));
        claimed(role, kAdvanced, configid) = 1;
        grantDrop(role, row->Dropid, reply.mutable_award());
        role.push(updateOf(advancedRecord(role, *row)));
    }
    return reply;
}

}  // namespace tarn::server

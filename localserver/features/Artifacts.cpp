// The five artifacts: their unlock tasks, whose fourth claim grants the artifact, levels bought with material and
// gold, skill and refine levels within the caps of the level, seals, and the recast that returns what the levels cost.
#include "data/rules/Artifacts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/LocalData.h"
#include "data/tables/ArtifactTables.h"
#include "localserver/core/World.h"
#include "localserver/features/Missions.h"
#include "localserver/role/Rewards.h"
#include "proto/artifact.pb.h"
#include "proto/mission.pb.h"

namespace tarn::server {
namespace {
constexpr int kArtifactCount = 5;
constexpr int kSealItem = 1024;
constexpr uint32_t kArtifactTasks = 4;
// The kinds of task that the role's own record tells; the rest are counted under "task.<kind>".
constexpr int kStagesCleared = 68;
constexpr int kPlayerLevel = 13;
constexpr int kHeroesOfLevel = 14;

using Owned = artifact::MSG_ARTIFACT_LIST_RESP;

Owned& ownedBy(Role& role) {
    return role.store.record<Owned>();
}

artifact::Artifact& owned(Role& role, uint32_t configid) {
    for (artifact::Artifact& artifact : *ownedBy(role).mutable_artifact()) {
        if (artifact.configid() == configid) return artifact;
    }
    refuse(msg::ERR_INVAILD_REQUEST);
}

const TAB_ArtifactUpgrade& levelRow(const artifact::Artifact& artifact) {
    const auto row = LocalData::getArtifactData(static_cast<int>(artifact.configid()), static_cast<int>(artifact.lv()));
    require(static_cast<bool>(row));
    return *row;
}

/// What the levels of an artifact have cost, so that a recast can return it.
int64_t& spentOn(Role& role, uint32_t configid, int itemId) {
    return role.store.number(fmt::format("artifact.{}.spent.{}", configid, itemId));
}

void pay(Role& role, uint32_t configid, const std::optional<ItemCount>& material, const List<ItemCount>& price,
         bool remember) {
    std::vector<ItemCount> cost = {*material};
    if (!price.empty()) cost.push_back(price[0]);
    charge(role, cost);
    if (!remember) return;
    for (const ItemCount& entry : cost) spentOn(role, configid, entry.id) += entry.count;
}

void addAttribute(google::protobuf::RepeatedPtrField<hero::Attribute>& list, int id, int64_t value) {
    hero::Attribute& entry = *list.Add();
    entry.set_id(id);
    entry.set_value(value);
}

/// Unlocks the next artifact at its first level.
void unlockNext(Role& role) {
    Owned& artifacts = ownedBy(role);
    require(artifacts.artifact_size() < kArtifactCount);
    artifact::Artifact& artifact = *artifacts.add_artifact();
    artifact.set_configid(artifacts.artifact_size());
    artifact.set_lv(1);
    artifact.set_skilllv(1);
    artifact.set_refinelv(0);
}

Owned listArtifacts(Role& role) {
    return ownedBy(role);
}

int64_t taskProgress(Role& role, const TAB_ArtifactOpen& task) {
    switch (task.Type) {
        case kStagesCleared: return role.player.levelid();
        case kPlayerLevel: return role.player.lv();
        case kHeroesOfLevel: {
            const int64_t level = task.u_Param.empty() ? 0 : task.u_Param[0];
            return std::ranges::count_if(role.heroes.all(),
                                         [&](const auto& held) { return held.second.lv() >= level; });
        }
        default: return role.store.number(fmt::format("task.{}", task.Type));
    }
}

int64_t& taskClaimed(Role& role, int taskId) {
    return role.store.number(fmt::format("artifact.task.{}.claimed", taskId));
}

mission::Mission taskRecord(Role& role, const TAB_ArtifactOpen& task) {
    mission::Mission record;
    record.set_id(static_cast<uint64_t>(task.id));
    record.set_configid(static_cast<uint32_t>(task.id));
    record.set_datatype(kArtifactTasks);
    record.set_progress(static_cast<uint32_t>(std::clamp<int64_t>(taskProgress(role, task), 0, UINT32_MAX)));
    record.set_status(taskClaimed(role, task.id) != 0 ? 1 : 0);
    return record;
}

/// Every task of every artifact is listed, so that the next artifact's tasks are there when it comes. The other kinds
/// of mission are the player's own.
mission::MSG_MISSION_GET_LIST_RESP listMissions(Role& role, const mission::MSG_MISSION_GET_LIST_REQ& request) {
    if (request.datatype() != kArtifactTasks) return listPlayerMissions(role, request.datatype());
    mission::MSG_MISSION_GET_LIST_RESP reply;
    reply.set_datatype(request.datatype());
    for (const TAB_ArtifactOpen& task : g_tabSrc<TAB_ArtifactOpen>()) *reply.add_list() = taskRecord(role, task);
    return reply;
}

/// The tasks whose progress has moved since the client was last told.
void tellOfTasks(Role& role) {
    for (const TAB_ArtifactOpen& task : g_tabSrc<TAB_ArtifactOpen>()) {
        const mission::Mission record = taskRecord(role, task);
        int64_t& told = role.store.number(fmt::format("artifact.task.{}.told", task.id));
        if (std::exchange(told, record.progress()) == record.progress()) continue;
        mission::MSG_MISSION_UPDATE_RESP update;
        *update.mutable_mission() = record;
        role.push(update);
    }
}

/// The reward of a done task of the next artifact; the last of its tasks grants the artifact.
mission::MSG_MISSION_GET_REWARD_RESP claimTask(Role& role, const mission::MSG_MISSION_GET_REWARD_REQ& request) {
    if (request.datatype() != kArtifactTasks) return claimPlayerMission(role, request);
    const auto task = g_tab<TAB_ArtifactOpen>(request.configid());
    require(static_cast<bool>(task));
    require(task->Groupid == ownedBy(role).artifact_size() + 1);
    require(!taskClaimed(role, task->id) && taskProgress(role, *task) >= task->Progress);
    taskClaimed(role, task->id) = 1;

    mission::MSG_MISSION_GET_REWARD_RESP reply;
    reply.set_configid(request.configid());
    reply.set_datatype(kArtifactTasks);
    grantDrop(role, task->Dropid, reply.mutable_award());

    mission::MSG_MISSION_UPDATE_RESP update;
    *update.mutable_mission() = taskRecord(role, *task);
    role.push(update);
    const bool allClaimed = std::ranges::all_of(g_tabSrc<TAB_ArtifactOpen>(), [&](const TAB_ArtifactOpen& other) {
        return other.Groupid != task->Groupid || taskClaimed(role, other.id) != 0;
    });
    if (allClaimed) {
        unlockNext(role);
        role.push(ownedBy(role));
    }
    return reply;
}

/// The attributes of `gained` experience, in proportion to the level's, go to the artifact and to `att`.
void gainExperience(artifact::Artifact& artifact, const TAB_ArtifactUpgrade& level, int gained,
                    google::protobuf::RepeatedPtrField<hero::Attribute>& att) {
    for (const AttributeValue& growth : level.u_GrowUpAttribute) {
        const int64_t value = level.Exp > 0 ? growth.value * gained / level.Exp : 0;
        addAttribute(att, growth.id, value);
        addAttribute(*artifact.mutable_att(), growth.id, value);
    }
    artifact.set_exp(artifact.exp() + gained);
    if (level.Exp > 0 && artifact.exp() >= level.Exp) {
        artifact.set_exp(artifact.exp() - static_cast<uint32_t>(level.Exp));
        artifact.set_lv(artifact.lv() + 1);
    }
}

/// An attempt gains experience within the level's range, and attributes in proportion: two entries a step.
artifact::MSG_ARTIFACT_UP_LV_RESP levelUp(Role& role, const artifact::MSG_ARTIFACT_UP_LV_REQ& request) {
    artifact::Artifact& artifact = owned(role, request.configid());
    const TAB_ArtifactUpgrade& level = levelRow(artifact);
    require(level.u_Material.has_value() && level.u_Material->id != 0, msg::ERR_ARTIFACT_MAX_LV);
    pay(role, artifact.configid(), level.u_Material, level.u_Consume, true);

    const List<int>& range = level.u_GrowUp;
    const int gained = range.size() >= 2 ? World::current().random.between(range[0], range[1]) : 1;
    artifact::MSG_ARTIFACT_UP_LV_RESP reply;
    gainExperience(artifact, level, gained, *reply.mutable_att());
    *reply.mutable_artifact() = artifact;
    return reply;
}

/// A step up a ladder whose row prices the next one: refused at its top and at the cap of the artifact's level.
void climb(Role& role, const artifact::Artifact& artifact, const auto& row, bool belowCap, msg::ERRORNO atTop) {
    require(row && row->u_Material.has_value() && row->u_Material->id != 0 && belowCap, atTop);
    pay(role, artifact.configid(), row->u_Material, row->u_Consume, false);
}

template <class Reply>
Reply replyWith(const artifact::Artifact& artifact) {
    Reply reply;
    *reply.mutable_artifact() = artifact;
    return reply;
}

artifact::MSG_ARTIFACT_SKILL_LV_RESP raiseSkill(Role& role, const artifact::MSG_ARTIFACT_SKILL_LV_REQ& request) {
    artifact::Artifact& artifact = owned(role, request.configid());
    climb(role, artifact, artifactSkillRow(static_cast<int>(artifact.configid()), static_cast<int>(artifact.skilllv())),
          std::cmp_less(artifact.skilllv(), levelRow(artifact).MaxSkillLv), msg::ERR_ARTIFACT_MAX_SKILLLV);
    artifact.set_skilllv(artifact.skilllv() + 1);
    return replyWith<artifact::MSG_ARTIFACT_SKILL_LV_RESP>(artifact);
}

artifact::MSG_ARTIFACT_REFINE_RESP refine(Role& role, const artifact::MSG_ARTIFACT_REFINE_REQ& request) {
    artifact::Artifact& artifact = owned(role, request.configid());
    climb(role, artifact,
          artifactRefineRow(static_cast<int>(artifact.configid()), static_cast<int>(artifact.refinelv())),
          std::cmp_less(artifact.refinelv(), levelRow(artifact).MaxRefineLv), msg::ERR_ARTIFACT_MAX_REFINELV);
    artifact.set_refinelv(artifact.refinelv() + 1);
    return replyWith<artifact::MSG_ARTIFACT_REFINE_RESP>(artifact);
}

artifact::MSG_ARTIFACT_SEAL_RESP seal(Role& role, const artifact::MSG_ARTIFACT_SEAL_REQ& request) {
    artifact::Artifact& artifact = owned(role, request.configid());
    require(request.num() >= 1);
    const int64_t after = int64_t{artifact.sealcount()} + request.num();
    require(after <= levelRow(artifact).MaxSealNumber, msg::ERR_ARTIFACT_MAX_SEAL);
    charge(role, {kSealItem, request.num()});
    artifact.set_sealcount(static_cast<uint32_t>(after));
    return replyWith<artifact::MSG_ARTIFACT_SEAL_RESP>(artifact);
}

/// Back to level 1 with what the levels cost; skill, refine and seals stay.
artifact::MSG_ARTIFACT_RECAST_RESP recast(Role& role, const artifact::MSG_ARTIFACT_RECAST_REQ& request) {
    artifact::Artifact& artifact = owned(role, request.configid());
    require(artifact.lv() > 1 || artifact.exp() > 0);
    artifact::MSG_ARTIFACT_RECAST_RESP reply;
    std::vector<ItemCount> refund;
    for (const TAB_ArtifactUpgrade& level : g_tabSrc<TAB_ArtifactUpgrade>()) {
        if (std::cmp_not_equal(level.ArtifactID, artifact.configid())) continue;
        std::vector<int> items = {level.u_Material ? level.u_Material->id : 0};
        if (!level.u_Consume.empty()) items.push_back(level.u_Consume[0].id);
        for (const int itemId : items) {
            const bool listed = std::ranges::find(refund, itemId, &ItemCount::id) != refund.end();
            int64_t& spent = spentOn(role, artifact.configid(), itemId);
            if (itemId != 0 && !listed && spent > 0) refund.push_back({itemId, std::exchange(spent, 0)});
        }
    }
    grant(role, refund, reply.mutable_award());
    artifact.set_lv(1);
    artifact.set_exp(0);
    artifact.clear_att();
    *reply.mutable_artifact() = artifact;
    return reply;
}

/// Levels an owned artifact with the smallest gains its level allows until one more attempt surely raises it, paid
/// for as the attempts would have been.
void bringToTheEdgeOfALevel(Role& role, artifact::Artifact& artifact) {
    const TAB_ArtifactUpgrade& level = levelRow(artifact);
    if (!level.u_Material || level.u_Material->id == 0 || level.Exp <= 0) return;
    const int least = std::max(level.u_GrowUp.empty() ? 1 : level.u_GrowUp[0], 1);
    google::protobuf::RepeatedPtrField<hero::Attribute> gains;
    while (std::cmp_less(artifact.exp() + static_cast<uint32_t>(least), level.Exp)) {
        for (const ItemCount& entry : {*level.u_Material, level.u_Consume.empty() ? ItemCount{} : level.u_Consume[0]})
            if (entry.id != 0) spentOn(role, artifact.configid(), entry.id) += entry.count;
        gainExperience(artifact, level, least, gains);
    }
}

/// A veteran holds all but the last artifact, won through their tasks and each an attempt short of its next level;
/// the last one's tasks are done and all but one claimed, so that the coming of an artifact is still there to be
/// played, one claim away, and the rise of a level one press away once it has come.
void equipVeteran(Role& role) {
    if (!role.isVeteran()) return;
    for (int n = 1; n < kArtifactCount; ++n) unlockNext(role);
    for (artifact::Artifact& artifact : *ownedBy(role).mutable_artifact()) bringToTheEdgeOfALevel(role, artifact);
    std::vector<int> lastTasks;
    for (const TAB_ArtifactOpen& task : g_tabSrc<TAB_ArtifactOpen>()) {
        if (task.Groupid > kArtifactCount) continue;
        int64_t& counted = role.store.number(fmt::format("task.{}", task.Type));
        if (taskProgress(role, task) < task.Progress) counted = std::max<int64_t>(counted, task.Progress);
        if (task.Groupid < kArtifactCount) {
            taskClaimed(role, task.id) = 1;
        } else {
            lastTasks.push_back(task.id);
        }
    }
    if (!lastTasks.empty()) lastTasks.pop_back();
    for (const int task : lastTasks) taskClaimed(role, task) = 1;
}

const Feature kArtifacts([](Registry& on) {
    on.request(listArtifacts);
    on.request(levelUp);
    on.request(raiseSkill);
    on.request(refine);
    on.request(seal);
    on.request(recast);
    on.request(listMissions);
    on.request(claimTask);
    on.roleChanged(tellOfTasks);
    // A veteran holds all but the last artifact, whose tasks are done and all but one claimed, so that the coming of
    // an artifact is still there to be played, one claim away.
    on.newRole(equipVeteran);
    // The tasks done and not yet claimed, and the artifact that the last claim brings.
    on.morning([](Role& role) {
        for (const TAB_ArtifactOpen& task : g_tabSrc<TAB_ArtifactOpen>()) {
            if (task.Groupid != ownedBy(role).artifact_size() + 1 || taskClaimed(role, task.id) != 0 ||
                taskProgress(role, task) < task.Progress)
                continue;
            mission::MSG_MISSION_GET_REWARD_REQ claim;
            claim.set_datatype(kArtifactTasks);
            claim.set_configid(static_cast<uint32_t>(task.id));
            claimTask(role, claim);
        }
    });
    on.command("artifact", [](const Arguments&) {
        unlockNext(World::current().currentRole());
        return "";
    });
    on.command("artifactlv ARTIFACT LEVEL", [](const Arguments& arguments) {
        artifact::Artifact& artifact =
            owned(World::current().currentRole(), static_cast<uint32_t>(arguments.number(0)));
        require(static_cast<bool>(
            LocalData::getArtifactData(static_cast<int>(artifact.configid()), static_cast<int>(arguments.number(1)))));
        artifact.set_lv(static_cast<uint32_t>(arguments.number(1)));
        return "";
    });
    on.command("task KIND COUNT", [](const Arguments& arguments) {
        World::current().currentRole().store.number(fmt::format("task.{}", arguments.number(0))) = arguments.number(1);
        return "";
    });
});

}  // namespace
}  // namespace tarn::server

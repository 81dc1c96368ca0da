// The five artifacts: levels bought with material and gold, skill and refine levels within the caps of the level,
// seals, and the recast that returns what the levels cost.
#include "data/rules/Artifacts.h"

#include "data/LocalData.h"
#include "data/tables/ArtifactTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Rewards.h"
#include "proto/artifact.pb.h"

namespace tarn::server {
namespace {
constexpr int kArtifactCount = 5;
constexpr int kSealItem = 1024;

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

/// An attempt gains experience within the level's range, and attributes in proportion: two entries a step.
artifact::MSG_ARTIFACT_UP_LV_RESP levelUp(Role& role, const artifact::MSG_ARTIFACT_UP_LV_REQ& request) {
    artifact::Artifact& artifact = owned(role, request.configid());
    const TAB_ArtifactUpgrade& level = levelRow(artifact);
    require(level.u_Material.has_value() && level.u_Material->id != 0, msg::ERR_ARTIFACT_MAX_LV);
    pay(role, artifact.configid(), level.u_Material, level.u_Consume, true);

    const List<int>& range = level.u_GrowUp;
    const int gained = range.size() >= 2 ? World::current().random.between(range[0], range[1]) : 1;
    artifact::MSG_ARTIFACT_UP_LV_RESP reply;
    for (const AttributeValue& growth : level.u_GrowUpAttribute) {
        const int64_t value = level.Exp > 0 ? growth.value * gained / level.Exp : 0;
        addAttribute(*reply.mutable_att(), growth.id, value);
        addAttribute(*artifact.mutable_att(), growth.id, value);
    }
    artifact.set_exp(artifact.exp() + gained);
    if (level.Exp > 0 && artifact.exp() >= level.Exp) {
        artifact.set_exp(artifact.exp() - static_cast<uint32_t>(level.Exp));
        artifact.set_lv(artifact.lv() + 1);
    }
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

const Feature kArtifacts([](Registry& on) {
    on.request(listArtifacts);
    on.request(levelUp);
    on.request(raiseSkill);
    on.request(refine);
    on.request(seal);
    on.request(recast);
    on.newRole([](Role& role) {
        if (!role.isVeteran()) return;
        for (int n = 0; n < kArtifactCount; ++n) unlockNext(role);
    });
    on.command("artifact", [](const Arguments&) {
        unlockNext(World::current().currentRole());
        return "";
    });
});

}  // namespace
}  // namespace tarn::server

/*
 * Turns the server's artifact replies into one sorted list of owned artifacts, and answers from
 * that list whether the worn artifact can grow. onMessage has two paths: a list reply replaces
 * everything, while a single reply overwrites one record that is already held. Both leave the list
 * sorted again. The questions about growth go through wornCanTake, which finds the worn record and
 * its level row before a check compares caps and item counts. Their answers are not stored, so
 * each call reads the counts from ItemCache anew.
 */
#include "items/magic/ArtifactCache.h"

#include <algorithm>

#include "base/Log.h"
#include "cache/ItemCache.h"
#include "cache/MissionCache.h"
#include "cache/PlayerRecord.h"
#include "cache/Records.h"
#include "data/LocalData.h"
#include "data/rules/Artifacts.h"
#include "data/tables/ArtifactTables.h"
#include "proto/artifact.pb.h"

namespace tarn {
namespace {
// The same replies that onMessage reads: the full list, and the five single ones that
// grownArtifact unpacks.
constexpr MessageId kReads[] = {
    msg::MSGID_ARTIFACT_LIST_RESP,   msg::MSGID_ARTIFACT_UP_LV_RESP, msg::MSGID_ARTIFACT_SKILL_LV_RESP,
    msg::MSGID_ARTIFACT_REFINE_RESP, msg::MSGID_ARTIFACT_SEAL_RESP,  msg::MSGID_ARTIFACT_RECAST_RESP,
};
const RegisterCache<ArtifactCache> registration{ReceiverRank::ArtifactCache, kReads};

// The item that canSealWorn looks for; holding one is enough.
constexpr int kSealItem = 1024;

ArtifactRecord recordOf(const artifact::Artifact& wire) {
    ArtifactRecord record{.configid = static_cast<int>(wire.configid()),
                          .exp = wire.exp(),
                          .lv = static_cast<int>(wire.lv()),
                          .skilllv = static_cast<int>(wire.skilllv()),
                          .refinelv = static_cast<int>(wire.refinelv()),
                          .sealcount = static_cast<int>(wire.sealcount())};
    // Gains are appended as they come, without merging equal ids, so a reader that wants a total
    // has to add them up.
    for (const auto& entry : wire.att()) record.attribute.push_back({static_cast<int>(entry.id()), entry.value()});
    return record;
}

void sortByLevel(std::vector<ArtifactRecord>& records) {
    // Pairs compare level first and id second. Level 9 with id 1 comes before level 8 with id 5,
    // and at equal level id 5 comes before id 1.
    std::ranges::sort(records, std::greater(),
                      [](const ArtifactRecord& record) { return std::pair(record.lv, record.configid); });
}

/// Holds the material and the first price of a step; a step without material is the top.
bool affords(const std::optional<ItemCount>& material, const List<ItemCount>& price) {
    if (!material || material->id == 0) return false;
    if (ItemCache::getItemCount(material->id) < material->count) return false;
    // An empty price costs nothing beyond the material, and entries after the first are not looked
    // at.
    return price.empty() || ItemCache::getItemCount(price[0].id) >= price[0].count;
}

/// The single replies, each with the artifact as the server now has it.
const artifact::Artifact* grownArtifact(const Inbound& message) {
    // The result points into the reply, so it has to be used or copied while the message is alive;
    // onMessage copies it through recordOf at once.
    if (const auto* reply = message.success<artifact::MSG_ARTIFACT_UP_LV_RESP>()) return &reply->artifact();
    if (const auto* reply = message.success<artifact::MSG_ARTIFACT_SKILL_LV_RESP>()) return &reply->artifact();
    if (const auto* reply = message.success<artifact::MSG_ARTIFACT_REFINE_RESP>()) return &reply->artifact();
    if (const auto* reply = message.success<artifact::MSG_ARTIFACT_RECAST_RESP>()) return &reply->artifact();
    if (const auto* reply = message.success<artifact::MSG_ARTIFACT_SEAL_RESP>()) return &reply->artifact();
    return nullptr;
}
}  // namespace

const ArtifactRecord* ArtifactCache::find(int configid) {
    return findRecord(getArtifact(), &ArtifactRecord::configid, configid);
}

std::optional<int> ArtifactCache::nextToUnlock() {
    int highest = 0;
    for (const ArtifactRecord& record : getArtifact()) highest = std::max(highest, record.configid);
    // With 1 and 2 owned this gives 3, with nothing owned it gives 1, and with 5 owned it gives
    // none.
    return highest < kArtifactCount ? std::optional(highest + 1) : std::nullopt;
}

const ArtifactRecord* ArtifactCache::worn() {
    // A weapon id of 0 means that nothing is carried. Any other id still has to be found among the
    // owned records, so the result can be null here too.
    const int weaponid = g_player.lineupOf().weaponid;
    return weaponid != 0 ? find(weaponid) : nullptr;
}

namespace {
/// Asks `step` of the worn artifact and its level row; false while none is worn.
template <class Step>
bool wornCanTake(Step step) {
    const ArtifactRecord* artifact = ArtifactCache::worn();
    if (!artifact) return false;
    const auto level = LocalData::getArtifactData(artifact->configid, artifact->lv);
    // A level without a row also answers false, so a step can rely on both of its arguments.
    return level && step(*artifact, *level);
}
}  // namespace

bool ArtifactCache::canLevelWorn() {
    // Levelling has a gate that the other three questions lack: all the artifacts must be owned
    // first.
    return ownsAll() && wornCanTake([](const ArtifactRecord&, const TAB_ArtifactUpgrade& level) {
               return affords(level.u_Material, level.u_Consume);
           });
}

bool ArtifactCache::canRaiseWornSkill() {
    return wornCanTake([](const ArtifactRecord& artifact, const TAB_ArtifactUpgrade& level) {
        const auto skill = artifactSkillRow(artifact.configid, artifact.skilllv);
        // The level row sets the cap and the skill row the cost. With a cap of 5, skill level 4
        // may go on and skill level 5 may not, whatever is held.
        return skill && artifact.skilllv < level.MaxSkillLv && affords(skill->u_Material, skill->u_Consume);
    });
}

bool ArtifactCache::canRefineWorn() {
    return wornCanTake([](const ArtifactRecord& artifact, const TAB_ArtifactUpgrade& level) {
        // The row of the present refine level carries the price of the step that leaves it.
        const auto refine = artifactRefineRow(artifact.configid, artifact.refinelv);
        return refine && artifact.refinelv < level.MaxRefineLv && affords(refine->u_Material, refine->u_Consume);
    });
}

bool ArtifactCache::canSealWorn() {
    return wornCanTake([](const ArtifactRecord& artifact, const TAB_ArtifactUpgrade& level) {
        return artifact.sealcount < level.MaxSealNumber && ItemCache::getItemCount(kSealItem) >= 1;
    });
}

bool ArtifactCache::hasTaskToClaim() {
    const std::optional<int> next = nextToUnlock();
    if (!next) return false;
    return std::ranges::any_of(MissionCache::missions(MissionKind::Artifact), [&](const mission::Mission& task) {
        const auto row = g_tab<TAB_ArtifactOpen>(task.configid());
        // With 1 to 3 owned the next is 4, so tasks of group 4 count and those of other groups do
        // not.
        return row && row->Groupid == *next && task.progress() >= row->Progress && task.status() == 0;
    });
}

void ArtifactCache::replaceAll(std::vector<ArtifactRecord> records) {
    sortByLevel(records);
    m_artifact = std::move(records);
}

bool ArtifactCache::update(const ArtifactRecord& record) {
    const auto held = std::ranges::find(m_artifact, record.configid, &ArtifactRecord::configid);
    if (held == m_artifact.end()) return false;
    // Copied before the overwrite, because listeners of levelRose get the old values as well.
    const ArtifactRecord before = *held;
    *held = record;
    // Sorting can put another record where `held` points, so `held` must not be used after this.
    sortByLevel(m_artifact);
    // Emitted last, so that a listener that reads the cache finds the new level in its new place.
    if (before.lv < record.lv) levelRose.emit(before, record);
    return true;
}

bool ArtifactCache::onMessage(const Inbound& message) {
    if (const auto* list = message.success<artifact::MSG_ARTIFACT_LIST_RESP>()) {
        std::vector<ArtifactRecord> records;
        for (const artifact::Artifact& wire : list->artifact()) {
            // An id without a row costs that one entry; the rest of the list is still taken.
            if (g_tab<TAB_Artifact>(wire.configid())) {
                putRecord(records, &ArtifactRecord::configid, recordOf(wire));
            } else {
                logWarning("skipped artifact {}, which has no row", wire.configid());
            }
        }
        // The list is built aside and swapped in whole, so artifacts missing from the reply are
        // dropped, and an empty reply empties the cache.
        replaceAll(std::move(records));
        return true;
    }
    if (const artifact::Artifact* grown = grownArtifact(message)) return update(recordOf(*grown));
    return false;
}

}  // namespace tarn

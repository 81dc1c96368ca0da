/*
 * Keeps the four mission lists and works out from each update which completions to announce. An
 * update first changes the held mission; then `queueCompletion` checks it against the records on
 * the device, queues what is newly complete and records it. `completionDue` then goes out, and
 * `takeNextCompletion` hands over what waits. The red dots are worked out afresh on each call from
 * the lists, the tables and the player's record.
 */
#include "cache/MissionCache.h"

#include "base/ClaimFlags.h"
#include "cache/PlayerRecord.h"
#include "cache/Records.h"
#include "data/rules/Goals.h"
#include "data/tables/MissionTables.h"
#include "data/tables/UnlockTables.h"
#include "runtime/GameUserDefault.h"

namespace tarn {
namespace {
using mission::Mission;

constexpr MessageId kReads[] = {
    msg::MSGID_MISSION_GET_LIST_RESP,
    msg::MSGID_MISSION_UPDATE_RESP,
};
const RegisterCache<MissionCache> registration{ReceiverRank::MissionCache, kReads};

constexpr int kDailyMissionsSource = 37;

bool isClaimed(const Mission& mission) {
    return mission.status() != 0;
}

template <class Row>
bool isDue(const Mission& mission) {
    // A mission without a row is never due. `CompareType` picks how progress is held against the
    // target, whereas a daily mission simply has to reach it.
    const auto row = g_tab<Row>(mission.configid());
    return row && !isClaimed(mission) && g_player.lv >= row->Open &&
           isGoalMet(row->CompareType, mission.progress(), row->Progress);
}

// Leaves the level out, unlike `isDue`: `reddotDaily` checks the level for the whole feature, and
// `queueDaily` the mission's own `Open`.
bool isDailyDue(const Mission& mission) {
    const auto row = g_tab<TAB_DailyMission>(mission.configid());
    return row && !isClaimed(mission) && mission.progress() >= row->Progress;
}

// The table's `Group` makes the chain. An id without a row belongs to none, not even to the same
// one as itself.
bool inSameChain(int64_t oneStep, int64_t otherStep) {
    const auto one = g_tab<TAB_Achievement>(oneStep), other = g_tab<TAB_Achievement>(otherStep);
    return one && other && one->Group == other->Group;
}

// What has been announced is remembered on the device, for each player.

std::string recordName(std::string_view suffix) {
    return fmt::format("{}MissionCache_{}", g_player.id, suffix);
}

// `configId` comes separately because an achievement records the last step it reached, which may
// lie beyond the one that the update names.
TextTable toastRecord(const Mission& update, int64_t configId) {
    return {{"datatype", update.datatype()}, {"configid", configId}};
}

template <class Matches>
bool anyRecorded(const std::vector<TableValue>& records, Matches matches) {
    // An entry without an integer `configid` is matched as 0.
    return std::ranges::any_of(
        records, [&](const TableValue& record) { return matches(record["configid"].integer().value_or(0)); });
}

MissionCompletion toastOf(const Mission& update) {
    return {static_cast<int>(update.configid()), static_cast<int>(update.datatype())};
}
}  // namespace

const MissionCache::Missions& MissionCache::missions(MissionKind kind) {
    // Kinds count from 1 and lists from 0, so Daily, which is 1, reads `m_lists[0]`. `at` throws
    // for a value outside the four.
    return current().m_lists.at(static_cast<size_t>(kind) - 1);
}

MissionCache::Missions* MissionCache::listOf(uint32_t datatype) {
    // The number comes from the server, so it is checked before use: 4 gives the last list, 0 and
    // 5 give null.
    return datatype >= 1 && datatype <= m_lists.size() ? &m_lists[datatype - 1] : nullptr;
}

void MissionCache::initMission(const mission::MSG_MISSION_GET_LIST_RESP& reply) {
    // Cleared by the type of the reply itself, so a reply without missions still empties its list.
    // The missions below are then filed by their own type.
    if (Missions* list = listOf(reply.datatype())) list->clear();
    for (const Mission& mission : reply.list()) {
        if (MissionKind{mission.datatype()} == MissionKind::Achievement && isClaimed(mission)) continue;
        if (Missions* list = listOf(mission.datatype())) list->push_back(mission);
    }
}

void MissionCache::updateMission(const Mission& update) {
    Missions* list = listOf(update.datatype());
    if (!list) return;
    if (MissionKind{update.datatype()} == MissionKind::Achievement) {
        if (isClaimed(update) && removeRecords(*list, &Mission::configid, update.configid())) return;
        // The update may name another step than the one held, so the search goes by chain: with 1
        // and 2 in one group, an update for 2 overwrites the held 1 in its place. When no step of
        // the chain is held, nothing is added.
        const auto step = std::ranges::find_if(
            *list, [&](const Mission& held) { return inSameChain(held.configid(), update.configid()); });
        if (step != list->end()) *step = update;
    } else if (Mission* held = findRecord(*list, &Mission::configid, update.configid())) {
        // Only these two fields move; the rest stays as the list reply gave it. A mission that is
        // not held is not added.
        held->set_progress(update.progress());
        held->set_status(update.status());
    }
}

bool MissionCache::queueCompletion(const Mission& update) {
    switch (MissionKind{update.datatype()}) {
        case MissionKind::Daily: return queueDaily(update);
        case MissionKind::Achievement: return queueAchievement(update);
        case MissionKind::Advanced: return queueAdvanced(update);
        // Other kinds queue nothing but return true, so `completionDue` goes out for them as well.
        default: return true;
    }
}

bool MissionCache::queueDaily(const Mission& update) {
    const auto today = GameUserDefault::getDayCache(recordName("Daily"));
    if (today && anyRecorded(today->value, [&](int64_t id) { return id == update.configid(); })) return false;
    // `isDailyDue` must come first: it proves that the row exists, which the dereference after it
    // relies on.
    if (isDailyDue(update) && g_player.lv >= g_tab<TAB_DailyMission>(update.configid())->Open) {
        GameUserDefault::setDayCache(recordName("Daily"), toastRecord(update, update.configid()));
        m_completeDaliyTask.push_back(toastOf(update));
    }
    // True even when the mission is not complete yet; false is kept for one that was announced
    // before.
    return true;
}

/// One update may complete several steps of its chain.
bool MissionCache::queueAchievement(const Mission& update) {
    TextTable announced = GameUserDefault::getLocalData(recordName("Achievement"));
    // A recorded step covers the lower ids of its chain: with 12 recorded, updates for 11 and 12
    // stop here, while 13 goes on.
    if (anyRecorded(announced.list(),
                    [&](int64_t id) { return id >= update.configid() && inSameChain(id, update.configid()); }))
        return false;
    const auto row = g_tab<TAB_Achievement>(update.configid());
    if (!row || g_player.lv < row->Open) return true;

    const auto parameterOf = [](const TAB_Achievement& step) {
        return step.u_Param.empty() ? 0 : step.u_Param.front();
    };
    std::optional<int> last;
    for (const TAB_Achievement& step : g_tabSrc<TAB_Achievement>()) {
        // Passes over other chains, steps before the updated one, and steps whose first parameter
        // is larger than its own; a step without parameters counts as 0.
        if (step.Group != row->Group || step.id < row->id || parameterOf(step) > parameterOf(*row)) continue;
        // Each step is tested against the same progress. Where the comparison asks for at least
        // the target, progress 30 against 10, 20 and 50 queues two toasts and leaves `last` at the
        // second.
        if (!isGoalMet(row->CompareType, update.progress(), step.Progress)) continue;
        m_completeTask.push_back({step.id, static_cast<int>(MissionKind::Achievement), step.Progress});
        last = step.id;
    }
    // One record is enough for the whole run, since the check at the top takes every lower id of
    // the chain as announced.
    if (last) {
        announced.append(toastRecord(update, *last));
        GameUserDefault::saveLocalData(recordName("Achievement"), announced);
    }
    return true;
}

bool MissionCache::queueAdvanced(const Mission& update) {
    TextTable announced = GameUserDefault::getLocalData(recordName("AdvAchievement"));
    if (anyRecorded(announced.list(), [&](int64_t id) { return id == update.configid(); })) return false;
    if (isDue<TAB_AdvAchievement>(update)) {
        // Recorded when queued, not when shown, so a completion that `dropQueuedToasts` discards
        // is not announced again later.
        announced.append(toastRecord(update, update.configid()));
        GameUserDefault::saveLocalData(recordName("AdvAchievement"), announced);
        m_completeTask.push_back(toastOf(update));
    }
    return true;
}

std::optional<MissionCompletion> MissionCache::takeNextCompletion() {
    const MissionCache& held = current();
    // While a daily completion is queued, the other queue waits; only `dropQueuedToasts` empties
    // the daily one.
    if (!held.m_completeDaliyTask.empty()) return held.m_completeDaliyTask.back();
    if (held.m_completeTask.empty()) return std::nullopt;
    // Copied out before `pop_front` destroys the element; `held` is the same cache that `modify`
    // changes.
    const MissionCompletion next = held.m_completeTask.front();
    modify([](MissionCache& self) { self.m_completeTask.pop_front(); });
    return next;
}

void MissionCache::dropQueuedToasts() {
    modify([](MissionCache& self) {
        self.m_completeDaliyTask.clear();
        self.m_completeTask.clear();
    });
}

bool MissionCache::reddotAchievement() {
    return std::ranges::any_of(missions(MissionKind::Achievement), isDue<TAB_Achievement>);
}

bool MissionCache::reddotAdvAchievement() {
    return std::ranges::any_of(missions(MissionKind::Advanced), isDue<TAB_AdvAchievement>);
}

bool MissionCache::reddotDaily() {
    if (g_player.lv < g_tab<TAB_Source>(kDailyMissionsSource)->NeedPlayerLv) return false;
    // Chest positions count from 1 and `iota` leaves out its end, hence the + 1: three chests give
    // 1, 2 and 3.
    return std::ranges::any_of(missions(MissionKind::Daily), isDailyDue) ||
           std::ranges::any_of(std::views::iota(1, g_tabSrc<TAB_DailyActive>().count() + 1), reddotDailyActive);
}

bool MissionCache::reddotDailyActive(int position) {
    const auto chests = g_tabSrc<TAB_DailyActive>();
    // `hasNth` guards the `nth` after it, so a position beyond the table gives no dot.
    return chests.hasNth(position) && g_player.enliven >= chests.nth(position).Enliven &&
           !g_isFinishByIndex(g_player.enliven_award, position);
}

bool MissionCache::onMessage(const Inbound& message) {
    if (const auto* list = message.success<mission::MSG_MISSION_GET_LIST_RESP>()) {
        initMission(*list);
    } else if (const auto* push = message.success<mission::MSG_MISSION_UPDATE_RESP>()) {
        updateMission(push->mission());
        // Comes after the list is updated, so listeners see the new state. For an unknown player
        // the signal goes out but nothing is queued or recorded, because both the level check and
        // the record's name need the player's data.
        if (!g_player.known() || queueCompletion(push->mission())) completionDue.emit();
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn

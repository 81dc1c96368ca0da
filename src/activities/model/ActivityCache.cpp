#include "activities/model/ActivityCache.h"

#include <algorithm>

#include "activities/model/ActivityObserver.h"
#include "cache/PlayerRecord.h"
#include "data/rules/Activities.h"
#include "engine/scene/Node.h"
#include "net/NetWorkManager.h"

namespace tarn {
namespace {
/// The pause between a detail's reply and the next request, so that a long list does not burst onto the connection.
constexpr float kFetchPause = 0.01f;
constexpr int kFetchTag = 9999;

ActivityCache::Entry entryOf(const activity::ActivityBaseInfo& info) {
    return {info.gmid(), info.activityid(), info.outside(), info.inside(), info.activityname()};
}

ActivityCache::Entry entryOf(const activity::SpecialActivityInfo& info) {
    return {info.gmid(), info.activityid(), info.outside(), info.inside(), info.activityname()};
}

bool lists(const std::vector<ActivityCache::Entry>& entries, uint32_t gmid) {
    return std::ranges::find(entries, gmid, &ActivityCache::Entry::gmid) != entries.end();
}
}  // namespace

constexpr MessageId kReads[] = {
    msg::MSGID_ACTIVITY_ONREWARD_RESP, msg::MSGID_ACTIVITY_EXTREMETRAINING_RESP, msg::MSGID_ACTIVITY_LIST_RESP,
    msg::MSGID_ACTIVITY_GETDATA_RESP,  msg::MSGID_ACTIVITY_NOTICECNANGE_RESP,    msg::MSGID_ACTIVITY_DELETE_RESP,
};
const RegisterCache<ActivityCache> registration{ReceiverRank::ActivityCache, kReads};

const ActivityRecord* ActivityCache::record(uint32_t gmid) {
    const auto& records = current().m_records;
    const auto found = records.find(gmid);
    return found != records.end() ? &found->second : nullptr;
}

std::optional<size_t> ActivityCache::actIsOnline(uint32_t gmid) {
    const auto& entries = current().m_actlist;
    const auto found = std::ranges::find(entries, gmid, &Entry::gmid);
    if (found == entries.end()) return std::nullopt;
    return static_cast<size_t>(found - entries.begin());
}

bool ActivityCache::getActivityOpen(uint32_t activityId, uint32_t picture) {
    return isActivityShown(activityId, picture, static_cast<int>(g_player.lv));
}

std::vector<const ActivityRecord*> ActivityCache::getPostableBy(uint32_t outside) {
    std::vector<std::pair<uint32_t, const ActivityRecord*>> kept;
    for (const Entry& entry : actlist()) {
        const ActivityRecord* stored = record(entry.gmid);
        if (!stored || entry.outside != outside) continue;
        if (getActivityOpen(stored->activityId(), stored->picture())) kept.emplace_back(entry.inside, stored);
    }
    std::ranges::stable_sort(kept, {}, &std::pair<uint32_t, const ActivityRecord*>::first);
    std::vector<const ActivityRecord*> records;
    for (const auto& [inside, stored] : kept) records.push_back(stored);
    return records;
}

Subscription ActivityCache::observe(ActivityObserver& observer) {
    auto& observers = current().m_observers;
    std::erase_if(observers, [](const auto& slot) { return !slot->active; });
    auto slot = std::make_shared<Observer>();
    slot->screen = &observer;
    observers.push_back(slot);
    return Subscription(slot);
}

bool ActivityCache::onMessage(const Inbound& message) {
    if (const auto* list = message.success<activity::MSG_ACTIVITY_LIST_RESP>()) {
        initActList(*list);
    } else if (const auto* push = message.success<activity::MSG_ACTIVITY_NOTICECNANGE_RESP>()) {
        queueChanges(*push);
    } else if (const auto* withdrawal = message.as<activity::MSG_ACTIVITY_DELETE_RESP>()) {
        withdraw(withdrawal->gmid());
    } else if (const auto* details = message.as<activity::MSG_ACTIVITY_GETDATA_RESP>()) {
        storeDetails(*details);
    } else if (const auto* training = message.success<activity::MSG_ACTIVITY_EXTREMETRAINING_RESP>()) {
        return storeSpecial(*training);
    } else if (const auto* claim = message.success<activity::MSG_ACTIVITY_ONREWARD_RESP>()) {
        return applyClaim(*claim);
    } else {
        return false;
    }
    return true;
}

/// The store of details stays: a record that the new list no longer names is not shown, since lookups walk the list.
void ActivityCache::initActList(const activity::MSG_ACTIVITY_LIST_RESP& list) {
    m_actlist.clear();
    m_queue.clear();
    for (const auto& info : list.list()) {
        m_actlist.push_back(entryOf(info));
        queue(m_actlist.back());
    }
    fetchNext();
    // The trial's state reply announces it again, since the list never names it.
    NetWorkManager::sendMsg(msg::MSGID_ACTIVITY_EXTREMETRAINING_REQ);
}

/// An activity already listed keeps its entry as first received; only its detail is fetched again.
void ActivityCache::queueChanges(const activity::MSG_ACTIVITY_NOTICECNANGE_RESP& push) {
    for (const auto& info : push.changelist()) {
        const Entry entry = entryOf(info);
        if (!lists(m_actlist, entry.gmid)) m_actlist.push_back(entry);
        queue(entry);
    }
    fetchNext();
}

void ActivityCache::withdraw(uint32_t gmid) {
    if (gmid > 0) {
        std::erase_if(m_queue, [gmid](const Entry& entry) { return entry.gmid == gmid; });
        std::erase_if(m_actlist, [gmid](const Entry& entry) { return entry.gmid == gmid; });
        m_records.erase(gmid);
        refreshObservers();
    }
    fetchNext();
}

void ActivityCache::queue(const Entry& entry) {
    // Special activities come through the state replies of their own modes.
    if (entry.activityid >= kFirstSpecialActivity || lists(m_queue, entry.gmid)) return;
    m_queue.push_back(entry);
}

/// A restart while a request is unanswered makes the queue's first entry pending at once; the late reply is still
/// stored when it comes, but no longer moves the chain.
void ActivityCache::fetchNext() {
    timers().stopAction(kFetchTag);
    if (m_queue.empty()) return;
    const uint32_t gmid = m_queue.front().gmid;
    std::erase_if(m_queue, [gmid](const Entry& entry) { return entry.gmid == gmid; });
    m_pending = gmid;
    activity::MSG_ACTIVITY_GETDATA_REQ request;
    request.add_gmid(gmid);
    NetWorkManager::sendMsg(request);
}

/// A refused reply, or one that names no activity, can only answer the pending request: it stores nothing, and the
/// chain goes on, so that the activities behind it are still fetched.
void ActivityCache::storeDetails(const activity::MSG_ACTIVITY_GETDATA_RESP& reply) {
    if (reply.returncode() != 0 || reply.list_size() == 0) {
        if (m_pending) pendingAnswered();
        return;
    }
    bool answersPending = false;
    for (const auto& detail : reply.list()) {
        m_records.insert_or_assign(detail.gmid(), ActivityRecord(detail));
        answersPending = answersPending || (m_pending && detail.gmid() == *m_pending);
    }
    if (answersPending) pendingAnswered();
}

void ActivityCache::pendingAnswered() {
    if (!m_queue.empty()) {
        timers().after(
            kFetchPause, [this] { fetchNext(); }, kFetchTag);
        return;
    }
    m_pending.reset();
    refreshObservers();
}

/// Only the first running announcement counts: a special activity that is listed keeps its stored reply.
bool ActivityCache::storeSpecial(const activity::MSG_ACTIVITY_EXTREMETRAINING_RESP& reply) {
    if (!reply.has_sinfo() || reply.sinfo().status() != 1 || lists(m_actlist, reply.sinfo().gmid())) return false;
    m_records.insert_or_assign(reply.sinfo().gmid(), ActivityRecord(reply));
    m_actlist.push_back(entryOf(reply.sinfo()));
    return true;
}

void ActivityCache::countExchange(uint32_t gmid, uint32_t index) {
    modify([gmid, index](ActivityCache& self) {
        const auto found = self.m_records.find(gmid);
        return found != self.m_records.end() && found->second.countExchange(index);
    });
}

bool ActivityCache::applyClaim(const activity::MSG_ACTIVITY_ONREWARD_RESP& reply) {
    const auto found = m_records.find(reply.gmid());
    bool changed = false;
    if (found != m_records.end()) changed = found->second.setRewardStatus(reply.index(), reply.rewardstatus());
    eachObserver([&reply](ActivityObserver& observer) {
        if (observer.observedActivity() == reply.gmid()) observer.claimAnswered(reply);
    });
    claimed.emit(reply);
    return changed;
}

void ActivityCache::refreshObservers() {
    eachObserver([](ActivityObserver& observer) {
        const auto gmid = observer.observedActivity();
        if (!gmid || actIsOnline(*gmid)) observer.activitiesChanged();
    });
    refreshed.emit();
}

/// An observer may close screens, and so end registrations, while it is told.
template <class Call>
void ActivityCache::eachObserver(Call call) {
    const auto observers = m_observers;
    for (const auto& slot : observers) {
        if (slot->active) guarded(call, *slot->screen);
    }
}

}  // namespace tarn

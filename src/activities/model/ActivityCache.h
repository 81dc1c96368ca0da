// The running activities that the server publishes, one record each, fetched one at a time after every list, change
// and withdrawal. Open activity screens register as observers and are told when the model has changed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activities/model/ActivityRecord.h"
#include "base/Signal.h"
#include "cache/Cache.h"

namespace tarn {

class ActivityObserver;

class ActivityCache final : public Cache<ActivityCache> {
public:
    /// Activities from this id up come in replies of their own and are never asked for by detail.
    static constexpr uint32_t kFirstSpecialActivity = 5000;

    /// A running activity as the list names it, or as a special activity's header does. Its slot and order are those
    /// first received: a change push refetches the detail but keeps the entry.
    struct Entry {
        uint32_t gmid = 0;
        uint32_t activityid = 0;
        uint32_t outside = 0;
        uint32_t inside = 0;
        std::string name;
    };

    /// In arrival order: the list, then what change pushes added, then the running special activities.
    static const std::vector<Entry>& actlist() { return current().m_actlist; }
    /// Null while its detail has not come. A record lasts until the next message: keep the gmid.
    static const ActivityRecord* record(uint32_t gmid);
    /// Every stored record, whether its activity is listed or not.
    static const std::map<uint32_t, ActivityRecord>& records() { return current().m_records; }
    /// Its position in `actlist`.
    static std::optional<size_t> actIsOnline(uint32_t gmid);
    /// One unit more on an exchange offer of a stored record, which the exchange shop counts for each exchange
    /// answered, until a fresh detail replaces the record; nothing for an offer not held or a record of no exchange.
    static void countExchange(uint32_t gmid, uint32_t index);
    /// Whether the player's level shows the activity of that kind and variant.
    static bool getActivityOpen(uint32_t activityId, uint32_t picture);
    /// The records of one slot that have come and are open for the player's level, by their entries' `inside`.
    static std::vector<const ActivityRecord*> getPostableBy(uint32_t outside);
    /// Whether a detail has been asked for and not yet answered.
    static bool isFetching() { return current().m_pending.has_value(); }

    /// From entering the scene to leaving it. Observers are told in the order they registered.
    static Subscription observe(ActivityObserver& observer);

    /// A claim or a delivered purchase succeeded, after the rule took its new status and its pages heard of it.
    mutable Signal<const activity::MSG_ACTIVITY_ONREWARD_RESP&> claimed;
    /// The model has changed and the observers have heard of it: the activity bar redraws.
    mutable Signal<> refreshed;

    bool onMessage(const Inbound& message) override;

private:
    struct Observer : Subscription::Link {
        ActivityObserver* screen = nullptr;
    };

    void initActList(const activity::MSG_ACTIVITY_LIST_RESP& list);
    void queueChanges(const activity::MSG_ACTIVITY_NOTICECNANGE_RESP& push);
    void withdraw(uint32_t gmid);
    void storeDetails(const activity::MSG_ACTIVITY_GETDATA_RESP& reply);
    bool storeSpecial(const activity::MSG_ACTIVITY_EXTREMETRAINING_RESP& reply);
    bool applyClaim(const activity::MSG_ACTIVITY_ONREWARD_RESP& reply);

    void queue(const Entry& entry);
    /// One step of the chain: asks for the first queued detail.
    void fetchNext();
    /// The pending detail has been answered, well or not.
    void pendingAnswered();
    void refreshObservers();
    template <class Call>
    void eachObserver(Call call);

    std::vector<Entry> m_actlist;
    std::vector<Entry> m_queue;
    std::map<uint32_t, ActivityRecord> m_records;
    std::optional<uint32_t> m_pending;
    mutable std::vector<std::shared_ptr<Observer>> m_observers;  // who listens, not what the cache holds
};

}  // namespace tarn

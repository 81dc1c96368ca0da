// What the activity model asks of the screens that show it while they are open: the entry screens, which show a
// slot's activities as tabs, and the pages, which show one activity. `ActivityCache::observe` registers one.
#pragma once

#include <cstdint>
#include <optional>

namespace activity {
class MSG_ACTIVITY_ONREWARD_RESP;
}

namespace tarn {

class ActivityObserver {
public:
    /// A page's activity; an entry screen observes none.
    virtual std::optional<uint32_t> observedActivity() const { return std::nullopt; }

    /// The model has changed: at the end of each chain of details, and at once on a withdrawal. A page hears it only
    /// while its activity still runs, and then reads its record afresh.
    virtual void activitiesChanged() = 0;

    /// A page's own activity has answered a claim or delivered a purchase. The cached rule has its new status already.
    virtual void claimAnswered(const activity::MSG_ACTIVITY_ONREWARD_RESP& /*reply*/) {}

protected:
    ~ActivityObserver() = default;
};

}  // namespace tarn

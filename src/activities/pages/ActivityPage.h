// The base of every activity page. A page shows one running activity from its record in `ActivityCache`, which it
// reads afresh at every drawing (a refresh replaces the record): it keeps the gmid and rules' positions, never a
// record or a rule. While it is open the model tells it when its activity has changed and when a claim of its own
// activity has been answered.
//     class UIActivityTitleLv final : public ActivityPage<route::UIActivityTitleLv> {
//         void uiInit() override;   // the layout and its buttons
//         void drawUI() override;   // everything, from reader()
//     };
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "activities/model/ActivityScreen.h"
#include "proto/activity.pb.h"
#include "screens/Screen.h"
#include "screens/routes/activities.h"

namespace tarn {

class ActivityRecord;

/// The entry screen that opened a page, so that a battle begun from the page can lead back to the same tab.
struct OpeningEntry {
    std::string cname;
    uint32_t gmid = 0;
    uint32_t actid = 0;
    uint32_t outside = 0;
};

class ActBase : public ActivityScreen {
public:
    uint32_t gmid() const { return m_gmid; }
    /// 0 when the record had not come by the time the page opened.
    uint32_t activityId() const { return m_activityId; }
    /// Set only when an entry screen opened the page.
    const std::optional<OpeningEntry>& aviewbase() const { return m_aviewbase; }
    void setAviewbase(OpeningEntry entry) { m_aviewbase = std::move(entry); }

    std::optional<uint32_t> observedActivity() const final { return m_gmid; }
    void activitiesChanged() final { backendUpdate(); }
    void claimAnswered(const activity::MSG_ACTIVITY_ONREWARD_RESP& reply) final { updateItem(reply); }

protected:
    /// The page's record as the model holds it now; null once its activity has gone.
    const ActivityRecord* reader() const;

    /// The layout and its buttons.
    virtual void uiInit() {}
    /// Everything the page shows, from `reader()`, which is not null here.
    virtual void drawUI() {}
    /// A claim of the page's activity has succeeded; the rule carries its new status, and the rewards show already.
    virtual void updateItem(const activity::MSG_ACTIVITY_ONREWARD_RESP& /*reply*/) {}

    /// A claim of one of the page's rules; exchanges and shops send the chosen quantity.
    activity::MSG_ACTIVITY_ONREWARD_REQ claimRequest(uint32_t index, uint32_t count = 1) const;

    /// Draws the page from its record; a page whose activity has gone stays as it was.
    void backendUpdate();
    /// The whole opening: the guide's choice of activity, then `uiInit` and the first drawing.
    void setUp(const route::ActivityPageArgs& args);

private:
    uint32_t m_gmid = 0;
    uint32_t m_activityId = 0;
    std::optional<OpeningEntry> m_aviewbase;
};

/// A page with its route.
template <const route::ActivityPageRoute& kRoute>
class ActivityPage : public Screen<kRoute, ActBase> {
protected:
    void onInit() final { this->setUp(this->args()); }
};

/// The gmid of the first listed activity of that kind, as a guide's opening chooses it.
std::optional<uint32_t> firstRunningOfKind(uint32_t activityId);

/// Opens the page or entry screen that a table names, on the view layer. An entry screen gets the slot; a page, the
/// activity. Any other class opens with its default arguments, and a class that is not built is logged.
Handle<UIBase> openActivityScreenNamed(std::string_view className, const route::ActivityEntryArgs& entry,
                                       const route::ActivityPageArgs& page, int localZ);

}  // namespace tarn

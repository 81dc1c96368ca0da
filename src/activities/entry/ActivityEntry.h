// The base of the entry screens: each shows the activities of one slot as tabs, and opens the page of the chosen one
// under itself. The model tells it when the activities have changed; it keeps its tabs while the chosen activity
// still runs. An entry screen derives from `ActivityEntry` with its route and loads its layout in `uiInit`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "activities/model/ActivityScreen.h"
#include "screens/Screen.h"
#include "screens/routes/activities.h"

namespace tarn {

class AViewBase : public ActivityScreen {
public:
    /// One tab: an activity of the slot. It keeps the gmid, never the record.
    struct Tab {
        uint32_t gmid = 0;
        uint32_t activityId = 0;
        uint32_t picture = 0;
        /// The page's class, as the table names it.
        std::string_view pageClass;
        Handle<Widget> cell;
    };

    uint32_t outside() const { return m_outside; }
    /// The chosen tab's activity.
    uint32_t selectedGmid() const { return m_gmid; }
    const std::vector<Tab>& tabs() const { return m_tabs; }

    void activitiesChanged() final { backendUpdateList(); }
    /// The back button closes every activity screen, this one, its page and any other.
    void closeUI() override;

protected:
    /// The layout: it holds "Button_back", "ListView_activity" and the tab "Panel_type" with "Text_type",
    /// "Image_type", "Button_crossing", "Image_select" and "Panel_select_effect".
    virtual void uiInit() = 0;
    /// Takes over from the page of a tab, when something else should open in its place; the entry screens close.
    virtual bool openOtherView(const Tab& /*tab*/) { return false; }
    /// Opens the tab's page under this screen.
    virtual void drawTabActivityinfo(const Tab& tab);

    /// The whole opening: the guide's choice of slot and tab, `uiInit`, the tabs.
    void setUp(const route::ActivityEntryArgs& args);
    /// The tabs afresh; the chosen activity keeps its tab, else the first is chosen.
    void createTablist();
    /// Chooses the tab of that activity and opens its page; choosing the chosen one opens its page again.
    void tabbuttonSelected(uint32_t gmid);
    /// The activities have changed: the tabs stay while the chosen one still runs here, else they are made again.
    void backendUpdateList();

private:
    uint32_t m_outside = 0;
    uint32_t m_gmid = 0;
    std::vector<Tab> m_tabs;
    /// The class of the page this screen opened.
    std::string m_actui;
};

/// An entry screen with its route.
template <const route::ActivityEntryRoute& kRoute>
class ActivityEntry : public Screen<kRoute, AViewBase> {
protected:
    void onInit() final { this->setUp(this->args()); }
};

}  // namespace tarn

/*
 * Turns the running activities of one slot into tabs and keeps the page of the chosen tab open.
 * Slot and gmid are settled before the layout loads; the tabs are then built from the cache, and
 * choosing one closes the previous page, marks the row and opens the next page. m_gmid carries the
 * choice across rebuilds, while m_actui remembers which page the next choice has to close.
 */
#include "activities/entry/ActivityEntry.h"

#include <algorithm>

#include "activities/entry/ActivityDots.h"
#include "activities/model/ActivityCache.h"
#include "activities/pages/ActivityPage.h"
#include "data/rules/Activities.h"
#include "data/tables/ActivityTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/effects/GameEffect.h"

namespace tarn {
namespace {
// Lower than the 9999 with which the city bar opens the entry screens, so the page lies beneath
// the tabs.
constexpr int kPageOrder = 8888;

std::string tabIcon(int buttonId) {
    return fmt::format("res/icon/UIActivity/activity_{}.png", buttonId);
}
}  // namespace

void AViewBase::closeUI() {
    g_closeActivityView();
}

void AViewBase::setUp(const route::ActivityEntryArgs& args) {
    markAsActivityView();
    m_outside = args.outside;
    m_gmid = args.gmid;
    if (args.guide) {
        // The guide names a kind of activity, not a slot, so the slot is read from the list entry
        // of the first one running. With none running, the slot and gmid of the arguments stand.
        if (const auto gmid = firstRunningOfKind(args.activityid)) {
            const auto& list = ActivityCache::actlist();
            m_outside = std::ranges::find(list, *gmid, &ActivityCache::Entry::gmid)->outside;
            m_gmid = *gmid;
        }
    }
    // The layout must exist before the back button and the tab list are looked up in it.
    uiInit();
    addTouchEventListenerWithType("Button_back", [this] { closeUI(); });
    createTablist();
}

void AViewBase::createTablist() {
    auto& list = widget<ListView>("ListView_activity");
    list.removeAllItems();
    m_tabs.clear();
    for (const ActivityRecord* record : ActivityCache::getPostableBy(m_outside)) {
        const auto row = findActivityRow(record->activityId(), record->picture());
        // The tab's picture and page class come from this row, so an activity without one gets no
        // tab.
        if (!row) continue;
        Widget& cell = list.addClone(widget("Panel_type"));
        const uint32_t gmid = record->gmid();
        cell.setName(fmt::format("Panel_type_{}", gmid));
        cell.get<Label>("Text_type").setText(record->name());
        cell.get<Image>("Image_type").setPicture(tabIcon(row->Buttonid));
        cell.get("Image_select").setVisible(false);
        Widget& button = cell.get<Widget>("Button_crossing");
        addTouchEventListenerWithType(button, [this, gmid] { tabbuttonSelected(gmid); }, {.pressScale = 1});
        // The two numbers are joined without a separator: activity 6001 with picture 2 gives
        // "60012".
        addReddot(button, {.predicate = [gmid](const RedDotQuery& query) { return reddotEachActRewards(gmid, query); },
                           .clickarg = fmt::format("{}{}", record->activityId(), record->picture())});
        m_tabs.push_back({gmid, record->activityId(), record->picture(), row->s_activity, Handle<Widget>(cell)});
    }
    showReddot();
    if (m_tabs.empty()) return;
    const auto chosen = std::ranges::find(m_tabs, m_gmid, &Tab::gmid);
    tabbuttonSelected(chosen == m_tabs.end() ? m_tabs.front().gmid : m_gmid);
}

void AViewBase::tabbuttonSelected(uint32_t gmid) {
    const auto chosen = std::ranges::find(m_tabs, gmid, &Tab::gmid);
    if (chosen == m_tabs.end()) return;
    // The name is emptied before the new page opens, so if that fails, the next choice does not
    // try to close the old page again.
    if (!m_actui.empty()) closeScreenNamed(std::exchange(m_actui, {}));
    m_gmid = gmid;
    for (const Tab& tab : m_tabs) {
        if (!tab.cell) continue;
        const bool selected = tab.gmid == gmid;
        tab.cell->get("Image_select").setVisible(selected);
        Node& effect = tab.cell->get("Panel_select_effect");
        // Cleared on every row, so the old tab loses its effect and choosing the same tab twice
        // does not stack two.
        effect.removeAllChildren();
        const auto row = findActivityRow(tab.activityId, tab.picture);
        if (selected && row && row->Effectid > 0) {
            g_playUIeffect(row->Effectid, {.animation = "animation", .loop = Loop::Forever}).centerIn(effect);
        }
    }
    drawTabActivityinfo(*chosen);
}

void AViewBase::drawTabActivityinfo(const Tab& tab) {
    if (openOtherView(tab)) {
        g_closeActivityView();
        return;
    }
    Handle<UIBase> page = openActivityScreenNamed(tab.pageClass, {}, {.gmid = tab.gmid}, kPageOrder);
    if (!page) return;
    m_actui = tab.pageClass;
    if (auto* opened = dynamic_cast<ActBase*>(&*page)) {
        opened->setAviewbase({std::string(className()), tab.gmid, tab.activityId, m_outside});
    }
}

void AViewBase::backendUpdateList() {
    const auto postable = ActivityCache::getPostableBy(m_outside);
    // A rebuild ends in tabbuttonSelected, which would close and reopen the page in use, so here
    // only the red dots are refreshed.
    if (std::ranges::any_of(postable, [this](const ActivityRecord* record) { return record->gmid() == m_gmid; })) {
        showReddot();
        return;
    }
    createTablist();
}

}  // namespace tarn

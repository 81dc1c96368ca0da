// The level-up gifts: each is claimed once its target is reached, and shows how much of its shared limit is left.
// Unclaimed gifts list first.
#include "activities/events/TaskRows.h"
#include "activities/model/ActivityCache.h"
#include "activities/pages/ActivityPage.h"
#include "activities/rules/FirstDays.h"
#include "activities/rules/RuleStates.h"
#include "base/Format.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/tables/ActivityTables.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Shows one row for each rule of the activity's record and rebuilds the whole list at every
// drawing. The row order is worked out first, as positions into the record's rules, and each row
// then looks its rule up again by position. The rule's state decides whether the claimed mark, the
// claim button or the go button shows. A claim only sends a request; the redraw that follows comes
// from updateItem, which reads the model afresh.
constexpr TextId kTimeLeft{1405};
constexpr TextId kProgress{1108};
constexpr TextId kLimitLeft{1700};
constexpr TextId kClaim{126};
constexpr TextId kPunchCardPrivilege{3500};
constexpr TextId kGo{3501};
constexpr TextId kPrivilege{3502};

class UIActivityTitleLv final : public ActivityPage<route::UIActivityTitleLv> {
    void uiInit() override {
        createNode();
        addTouchEventListenerWithType("Button_4", [] { g_showTipsById(kPunchCardPrivilege); }, {.text = kPrivilege});
        g_gray(widget("Button_4_0"));
    }

    void drawUI() override {
        const ActivityRecord& record = *reader();
        // Must come before the list is built, since both the count and the fill function read it.
        // With an order of {2, 0, 1}, the first row shows the rule at position 2.
        m_order = levelGiftOrder(record.rules());
        widget<Label>("Text_title").setText(record.name());
        widget<Label>("Text_residuals")
            .setText(formatText(g_getStrById(kTimeLeft), g_getTimeLoadString(record.endTime())));
        widget<ListView>("ListView_rally").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_rally"),
                             {.model = widget("Panel_rally"),
                              .count = m_order.size(),
                              .fill = [this](Widget& cell, size_t index) { drawItem(cell, m_order[index]); },
                              .entrance = CellEntrance::None});
    }

    // The position is that of the rule in the record, not the row number. A position without a
    // rule leaves the cell unfilled.
    void drawItem(Widget& cell, size_t position) {
        const ActivityRecord* record = reader();
        const activity::ActivityRule* rule = record ? record->rule(position) : nullptr;
        if (!rule) return;
        cell.get<Label>("Text_mission")
            .setText(std::string(rule->describe()) +
                     formatText(g_getStrById(kProgress), rule->progress(), conditionAt(*rule, 1).value_or(0)));
        // What is left is value 5 less value 4, a missing one counting as 0. Values of 100 and 30
        // show 70; 100 and 120 would give -20 and show 0.
        const int64_t left = conditionAt(*rule, 5).value_or(0) - conditionAt(*rule, 4).value_or(0);
        cell.get<Label>("Text_progress").setText(formatText(g_getStrById(kLimitLeft), std::max<int64_t>(0, left)));
        showItemRow(cell.get("ListView_item"), goodsOf(rule->award()), {.centered = false});
        const RuleState state = ruleStateOf(*rule);
        cell.get("Image_get").setVisible(state == RuleState::Claimed);
        Widget& get = cell.get<Widget>("Button_get");
        Widget& go = cell.get<Widget>("Button_go");
        get.setVisible(state == RuleState::Claimable);
        go.setVisible(state == RuleState::NotYet);
        // Copied out so that the button handlers hold plain numbers and no pointer into the
        // record, which may have changed by the time of a press.
        const uint32_t index = rule->index();
        const uint32_t type = rule->ruletype();
        addTouchEventListenerWithType(get, [this, index] { btnGet(index); }, {.text = kClaim});
        addTouchEventListenerWithType(go, [type] { btnGoto(type); }, {.text = kGo});
    }

    void btnGet(uint32_t index) {
        const auto request = claimRequest(index);
        sendOnce(request, [](const activity::MSG_ACTIVITY_ONREWARD_RESP&) {});
    }

    static void btnGoto(uint32_t ruleType) { jumpForRuleType(ruleType, g_closeActivityView); }

    /// The rule has its new status in the model already: the gift moves below the unclaimed ones.
    void updateItem(const activity::MSG_ACTIVITY_ONREWARD_RESP&) override {
        // drawUI dereferences the record without a test, so it must not run once the record is
        // gone.
        if (reader()) drawUI();
    }

    std::vector<size_t> m_order;
};

const RegisterScreen<UIActivityTitleLv> registration;

}  // namespace
}  // namespace tarn

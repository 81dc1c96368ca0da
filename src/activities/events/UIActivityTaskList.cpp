// The task lists of the activity centre: the summon mall, the cumulative recharges, the accumulated-days gift and the
// hero rally. One row a rule, unclaimed first; each claims, goes where its progress is made, or shows it was claimed.
#include "activities/events/EventRules.h"
#include "activities/events/TaskRows.h"
#include "activities/model/ActivityRecord.h"
#include "activities/pages/ActivityPage.h"
#include "base/Format.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Navigation.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {
constexpr TextId kTimeLeft{1405};
constexpr TextId kTaskHeader{3601};
constexpr RuleId kFirstPictureRules{48};
constexpr RuleId kOtherPictureRules{49};
constexpr RuleId kRallyRules{43};

/// What the four lists do differently: their header and their help page.
struct TaskListLook {
    /// The header counts the time left, as it is at each drawing.
    bool headerCountsDown = false;
    /// Otherwise the help page depends on the picture.
    std::optional<RuleId> rules;
};

template <const route::ActivityPageRoute& kRoute>
constexpr TaskListLook kLook{};
template <>
constexpr TaskListLook kLook<route::UIActivityTitleRally>{.headerCountsDown = true, .rules = kRallyRules};

template <const route::ActivityPageRoute& kRoute>
class UIActivityTaskList final : public ActivityPage<kRoute> {
    static constexpr const TaskListLook& kSelf = kLook<kRoute>;

    void uiInit() override {
        this->createNode("ccs/UIActivityTaskList.xml");  // one layout for the four lists
        this->addTouchEventListenerWithType("Button_tips", [this] { openRules(); });
    }

    void drawUI() override {
        const ActivityRecord& record = *this->reader();
        this->template widget<Label>("Text_residuals")
            .setText(kSelf.headerCountsDown ? formatText(g_getStrById(kTimeLeft), g_getTimeLoadString(record.endTime()))
                                            : std::string(g_getStrById(kTaskHeader)));
        m_order = taskOrder(record.rules());
        this->template widget<ListView>("ListView_rally").removeAllItems();
        g_createListViewItem(this->template widget<ListView>("ListView_rally"),
                             {.model = this->widget("Panel_task"),
                              .count = m_order.size(),
                              .fill = [this](Widget& row, size_t index) { fillRow(row, m_order.at(index)); }});
    }

    void fillRow(Widget& row, size_t position) {
        fillRuleRow(row, this->reader(), position,
                    [](uint32_t ruletype) { jumpForRuleType(ruletype, g_closeActivityView); });
    }

    void updateItem(const activity::MSG_ACTIVITY_ONREWARD_RESP& reply) override {
        if (this->reader() && this->reader()->findRule(reply.index())) drawUI();
    }

    void openRules() {
        const ActivityRecord* record = this->reader();
        const RuleId rules =
            kSelf.rules.value_or(record && record->picture() == 1 ? kFirstPictureRules : kOtherPictureRules);
        g_openDlgWithName(route::UIRule, {.rule = rules});
    }

    /// The positions of the rules in the order shown, from the last drawing.
    std::vector<size_t> m_order;
};

const RegisterScreen<UIActivityTaskList<route::UIActivityPoten>> summonMall;
const RegisterScreen<UIActivityTaskList<route::UIActivityTitleCumRecharge>> cumulativeRecharge;
const RegisterScreen<UIActivityTaskList<route::UIActivityTitleHaoCum>> accumulatedDays;
const RegisterScreen<UIActivityTaskList<route::UIActivityTitleRally>> heroRally;

}  // namespace
}  // namespace tarn

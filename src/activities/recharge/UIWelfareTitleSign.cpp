// The daily sign-in: a grid of days, today's marked, each claimed once it is reached. A claim's reply moves the mark
// on; the refresh of the activity that the claim causes is skipped, unless the claim was refused.
#include "activities/model/ActivityRecord.h"
#include "activities/pages/ActivityPage.h"
#include "activities/recharge/rules/RechargeRules.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/activity.pb.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/effects/GameEffect.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/framework.h"
#include "screens/routes/items.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Builds the grid of sign-in days from the activity's rules and answers a tap on a cell with a
// claim, a hint or the day's reward. drawUI sets m_days, the rule positions shown, and
// m_rewardindex, the index of the first unclaimed day; the cells and the tap handlers read both. A
// claim raises m_skipNextDraw, its reply moves m_rewardindex and refreshes the cells in place, and
// the next drawUI uses up the flag instead of rebuilding the grid.
constexpr RuleId kSignInRules{42};
constexpr TextId kExplanation{3730};
constexpr TextId kDayLabel{1093};
constexpr TextId kNotYetDue{3732};
constexpr int64_t kClaimGlow = 39;
constexpr size_t kDaysARow = 5;

class UIWelfareTitleSign final : public ActivityPage<route::UIWelfareTitleSign> {
public:
    bool skipsNextDrawing() const { return m_skipNextDraw; }

private:
    void uiInit() override {
        createNode();
        addTouchEventListenerWithType("Button_rule", [] { g_openDlgWithName(route::UIRule, {.rule = kSignInRules}); });
        widget<Label>("Text_tips").setText(g_getStrById(kExplanation));
    }

    void drawUI() override {
        // Reads and clears the flag in one step, so that one claim costs one drawing and the next
        // refresh rebuilds the grid.
        if (std::exchange(m_skipNextDraw, false)) return;
        const ActivityRecord& record = *reader();
        widget<Label>("Text_title").setText(record.name());
        const SignInDays days = signInDaysOf(record.rules());
        m_rewardindex = days.rewardindex;
        m_days = days.positions;
        widget<ListView>("ListView_days").removeAllItems();
        m_grid = g_createListViewItem(widget<ListView>("ListView_days"),
                                      {.model = widget("Panel_day"),
                                       .count = m_days.size(),
                                       .fill = [this](Widget& cell, size_t index) { drawItem(cell, index); },
                                       .columns = kDaysARow});
    }

    // The positions date from the last drawing that was not skipped, while the record is read anew
    // at each call. Hence the checks: callers get null when the record is gone or the index lies
    // past the list.
    const activity::ActivityRule* dayAt(size_t index) const {
        const ActivityRecord* record = reader();
        return record && index < m_days.size() ? record->rule(m_days[index]) : nullptr;
    }

    void drawItem(Widget& cell, size_t index) {
        const activity::ActivityRule* day = dayAt(index);
        if (!day) return;
        // The first drawing renames the panel from Panel_item to its numbered name, Panel_item_1
        // for index 0. A redraw of the same cell therefore has to look for the numbered name
        // first.
        Handle<Widget> slot = cell.find<Widget>(fmt::format("Panel_item_{}", index + 1));
        if (!slot) slot = cell.find<Widget>("Panel_item");
        if (!slot) return;
        Widget& item = *slot;
        item.setName(fmt::format("Panel_item_{}", index + 1));
        if (!day->award().empty()) showIcon(item, {static_cast<int>(day->award(0).configid()), day->award(0).count()});
        const int64_t number = day->condition().empty() ? 0 : day->condition(0);
        const bool today = day->index() == m_rewardindex;
        cell.get<Label>("Text_day").setText(formatText(g_getStrById(kDayLabel), number));
        cell.get("Image_today").setVisible(today);
        cell.get("Image_claimed").setVisible(day->rewardstatus() > 0);
        Node& glow = cell.get("Panel_glow");
        // A refresh draws into the same cell again; without this the looping effects would pile
        // up.
        glow.removeAllChildren();
        if (day->rewardstatus() == 0 && day->progress() >= number) {
            GameEffect::createEffect(EffectKind::uieffect, kClaimGlow, {.loop = Loop::Forever}).centerIn(glow);
        }
        addTouchEventListenerWithType(cell, [this, index] { tapDay(index); });
    }

    void tapDay(size_t index) {
        const activity::ActivityRule* day = dayAt(index);
        if (!day) return;
        // A claimed day only shows its reward, except while UIGuildTask is open: then the tap goes
        // on to rewardItem, which reports the lesson's step.
        if (day->rewardstatus() > 0 && !isScreenOpen(route::UIGuildTask)) return showReward(*day);
        rewardItem(*day);
    }

    void showReward(const activity::ActivityRule& day) const {
        if (day.award().empty()) return;
        g_openDlgWithName(route::UITipsItem, {.configid = static_cast<int>(day.award(0).configid())}, Layer::_tips);
    }

    void rewardItem(const activity::ActivityRule& day) {
        const bool inLesson = isScreenOpen(route::UIGuildTask);
        if (inLesson) Tutorial::current().g_checkLearnTaskEnd(true);
        // A mark of 0 means that no day was left to claim. With the mark at 3, a tap on index 5
        // gets the hint, while index 3 passes and is sent.
        if (m_rewardindex == 0 || day.index() > m_rewardindex) {
            g_showTipsById(kNotYetDue);
            if (!inLesson) showReward(day);
            return;
        }
        // Raised before the request goes out, so that a refresh is skipped even if it arrives
        // ahead of the reply.
        m_skipNextDraw = true;
        activity::MSG_ACTIVITY_ONREWARD_REQ request;
        request.set_gmid(gmid());
        request.set_index(day.index());
        request.set_count(1);
        // A refusal changes nothing on the server: the next refresh must draw.
        sendOnce(request, [self = whileOpen(*this)](const activity::MSG_ACTIVITY_ONREWARD_RESP& reply) {
            if (self && !succeeded(reply)) self->m_skipNextDraw = false;
        });
    }

    void updateItem(const activity::MSG_ACTIVITY_ONREWARD_RESP& reply) override {
        // Takes the next day's index to follow directly: after a claim of 3 the mark stands at 4.
        m_rewardindex = reply.index() + 1;
        if (m_grid) m_grid->refresh();
    }

    std::vector<size_t> m_days;
    uint32_t m_rewardindex = 0;
    bool m_skipNextDraw = false;
    Handle<StagedCells> m_grid;
};

const RegisterScreen<UIWelfareTitleSign> registration;

}  // namespace
}  // namespace tarn

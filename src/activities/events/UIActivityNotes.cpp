// The weekly notes (activity 1021): the mystery box and the adventure notes, twins that differ in their layouts and
// in where the recharge button leads. A task list, the first unclaimed recharge milestone with its rewards, the item
// milestones' bar, and the popups of both milestone blocks.
#include "activities/events/EventRules.h"
#include "activities/events/TaskRows.h"
#include "activities/model/ActivityRecord.h"
#include "activities/pages/ActivityPage.h"
#include "activities/rules/RuleStates.h"
#include "base/Format.h"
#include "cache/ItemCache.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Progress.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Takes a rule's progress and its target, in that order; progressText fills it for tasks and
// recharge milestones alike.
constexpr TextId kProgress{1108};
constexpr TextId kItemName{3617};
constexpr TextId kClaim{126};
constexpr TextId kGo{150};
constexpr RuleId kNoteRules{27};

// Condition 1 of a rule is its target: with progress 2 and a condition 1 of 5, the text is filled
// with 2 and 5. A rule without that condition shows a target of 0.
std::string progressText(const activity::ActivityRule& rule) {
    return formatText(g_getStrById(kProgress), rule.progress(), conditionAt(rule, 1).value_or(0));
}

/// The box's grid shows three tasks a row and opens the recharge centre once its milestone is reached; the notes
/// list one a row and do the opposite.
struct NoteLook {
    bool isBox = false;
    size_t taskColumns = 1;
    // The widgets that open the popups of the recharge and the item milestones, by their names in
    // each layout.
    const char* rechargeList;
    const char* itemList;
    // The caption on the recharge button while the milestone is not reached; a reached one shows
    // Text_go_get in both layouts.
    const char* goCaption;
};
// A route without a specialisation would still compile, but with null widget names. A new page
// therefore needs its own look, declared before the class is instantiated for it at the end.
template <const route::ActivityPageRoute& kRoute>
constexpr NoteLook kLook{};
template <>
constexpr NoteLook kLook<route::UIActivityBox>{true, 3, "Button_chake", "Image_box", "Text_go_to"};
template <>
constexpr NoteLook kLook<route::UIActivityNote>{false, 1, "Button_charge_det", "Image_gift_box", "Text_get_charge"};

// One class serves both pages, and kLook settles their differences at compile time. Each drawUI
// splits the record's rules into tasks, recharge milestones and item milestones, and the drawing
// methods, the popups and the recharge button then work from those positions. The record itself is
// read anew through reader() by the handlers and cell fills, so they test it for null.
template <const route::ActivityPageRoute& kRoute>
class UIActivityNotes final : public ActivityPage<kRoute> {
    static constexpr const NoteLook& kSelf = kLook<kRoute>;

    void uiInit() override {
        // Each layout has widgets that the other lacks, so the branches on isBox, here and below,
        // keep to the names of the layout created here.
        if constexpr (kSelf.isBox) {
            this->createNode("ccs/UIActivityBox.xml");
        } else {
            this->createNode("ccs/UIActivityNote.xml");
        }
        this->addTouchEventListenerWithType("Panel_touch", [this] { this->close(); });
        this->addTouchEventListenerWithType("Button_details",
                                            [] { g_openDlgWithName(route::UIRule, {.rule = kNoteRules}); });
        // The handlers are wired once but read m_rules at the press, so the popup gets the blocks
        // of the latest drawing.
        this->addTouchEventListenerWithType(kSelf.rechargeList, [this] { openTip(m_rules.recharge); });
        this->addTouchEventListenerWithType(kSelf.itemList, [this] { openTip(m_rules.items); });
        this->addTouchEventListenerWithType("Button_charge", [this] { pressRecharge(); });
    }

    // Needs a record: reader() is dereferenced at once.
    void drawUI() override {
        const ActivityRecord& record = *this->reader();
        // Must come first: the task list, drawRecharge and drawItems all take their positions from
        // this split.
        m_rules = splitNoteRules(record.rules());
        g_createListViewItem(this->template widget<ListView>("ListView_task"),
                             {.model = this->widget("Panel_task"),
                              .count = m_rules.tasks.size(),
                              .fill = [this](Widget& cell, size_t n) { fillTask(cell, m_rules.tasks.at(n)); },
                              .columns = kSelf.taskColumns});
        drawRecharge(record);
        drawItems(record);
    }

    // The position is one in the record's whole rule list, not the row on screen. Without a record
    // or a rule there, the cell stays as it is.
    void fillTask(Widget& cell, size_t position) {
        const ActivityRecord* record = this->reader();
        const activity::ActivityRule* rule = record ? record->rule(position) : nullptr;
        if (!rule) return;
        // The box has a single label, so the progress is appended to the description; the notes
        // give it a label of its own.
        if constexpr (kSelf.isBox) {
            cell.template get<Label>("Text_mission").setText(std::string(rule->describe()) + progressText(*rule));
        } else {
            cell.template get<Label>("Text_mission").setText(rule->describe());
            cell.template get<Label>("Text_progress").setText(progressText(*rule));
        }
        showIconRow(cell.get("Panel_item"), rewardIcons(*rule, 1));
        const RuleState state = ruleStateOf(*rule);
        cell.get("Image_get").setVisible(state == RuleState::Claimed);
        auto& button = cell.template get<Widget>("Button_get");
        button.setVisible(state != RuleState::Claimed);
        // The handler holds copies of the rule's values, not the rule, so it does not depend on
        // the record staying in place. It acts on the state drawn: a claimable rule is claimed,
        // any other jumps to where its type leads, and the page closes only if it is still open by
        // then.
        addTouchEventListenerWithType(button,
                                      [gmid = this->gmid(), index = rule->index(), type = rule->ruletype(),
                                       claimable = state == RuleState::Claimable, self = whileOpen(*this)] {
                                          if (claimable) return claimRule(gmid, index);
                                          jumpForRuleType(type, [self] {
                                              if (self) self->close();
                                          });
                                      },
                                      {.text = state == RuleState::Claimable ? kClaim : kGo});
    }

    void drawRecharge(const ActivityRecord& record) {
        const auto shown = shownMilestone(record.rules(), m_rules.recharge);
        Widget& block = this->widget("Panel_recharge");
        auto& rewards = block.template get<Widget>("ListView_recharge");
        auto& label = block.template get<Label>("Text_recharge");
        auto& button = this->template widget<Widget>("Button_charge");
        // Without a recharge milestone the block is emptied, so nothing of an earlier drawing
        // stays in it.
        if (!shown) {
            showIconRow(rewards, {});
            label.setText("");
            block.get("Image_received").setVisible(false);
            m_rechargeReached = false;
            return;
        }
        // The position found is again one in the record, not in m_rules.recharge.
        const activity::ActivityRule& milestone = *record.rule(shown->position);
        showIconRow(rewards, rewardIcons(milestone), {.centered = false});
        label.setText(std::string(milestone.describe()) + progressText(milestone));
        block.get("Image_received").setVisible(shown->allClaimed);
        // Claimed counts as reached too; only NotYet does not.
        m_rechargeReached = ruleStateOf(milestone) != RuleState::NotYet;
        m_allClaimed = shown->allClaimed;
        // At most one caption shows: Text_go_get for a reached milestone, goCaption for one still
        // short, neither once all are claimed. The box then hides the whole button, while the
        // notes keep it for the jump.
        button.get("Text_go_get").setVisible(!shown->allClaimed && m_rechargeReached);
        button.get(kSelf.goCaption).setVisible(!shown->allClaimed && !m_rechargeReached);
        button.setVisible(!(kSelf.isBox && shown->allClaimed));
    }

    void drawItems(const ActivityRecord& record) {
        Widget& block = this->widget("Panel_items");
        block.setVisible(!m_rules.items.empty());
        if (m_rules.items.empty()) return;
        // The first item milestone speaks for the block: with progress 3 and a target of 10, the
        // label reads 3/10.
        const activity::ActivityRule& first = *record.rule(m_rules.items.front());
        const int64_t target = conditionAt(first, 1).value_or(0);
        block.template get<Label>("Text_item_progress").setText(fmt::format("{}/{}", first.progress(), target));
        block.template get<Progress>("LoadingBar_item").setPercent(progressPercent(first.progress(), target));
        if constexpr (kSelf.isBox) {
            // Condition 2 is the id of the item to collect; it gives the picture, the number owned
            // and the name, which is empty when the table has no such item.
            const int item = static_cast<int>(conditionAt(first, 2).value_or(0));
            const auto row = g_tab<TAB_Item>(item);
            block.template get<Image>("Image_item").setPicture(fmt::format("res/icon/Item/item_{}.png", item));
            block.template get<Label>("Text_item_num").setText(ItemCache::getItemCount(item));
            block.template get<Label>("Text_item_name")
                .setText(formatText(g_getStrById(kItemName), row ? row->s_Name : std::string_view()));
        } else {
            // The notes show the place of the first milestone with reward status 0, counted from
            // 1: if the first two have another status, the digit is 3. If none has 0, the digit of
            // the last drawing stays.
            for (size_t n = 0; n < m_rules.items.size(); ++n) {
                if (record.rule(m_rules.items[n])->rewardstatus() == 0) {
                    m_itemDigit = static_cast<int>(n) + 1;
                    break;
                }
            }
            block.template get<Label>("Text_digit").setText(m_itemDigit);
        }
    }

    /// The box jumps while its milestone is short of its target, the notes open the recharge centre then; each does
    /// the other once it is reached, and the notes jump once all are claimed.
    void pressRecharge() {
        // Both flags come from drawRecharge, so the press follows what was last drawn.
        const bool goesToRecharge = !m_allClaimed && (kSelf.isBox ? m_rechargeReached : !m_rechargeReached);
        if (goesToRecharge) {
            g_openDlgWithName(route::UIRechargeTitle, {.selectPage = 1}, {Layer::_view, 9999});
            return;
        }
        const ActivityRecord* record = this->reader();
        if (!record || m_rules.recharge.empty()) return;
        // The first recharge milestone gives the jump its type, whichever one is shown.
        jumpForRuleType(record->rule(m_rules.recharge.front())->ruletype(), [self = whileOpen(*this)] {
            if (self) self->close();
        });
    }

    // The popup gets the rules themselves in the block's order, not their positions, so it needs
    // no record of its own.
    void openTip(const std::vector<size_t>& block) {
        const ActivityRecord* record = this->reader();
        if (!record) return;
        route::ActivityTipArgs tip{.gmid = this->gmid()};
        for (const size_t position : block) tip.rules.push_back(*record->rule(position));
        g_openDlgWithName(route::UIActivityTip, std::move(tip));
    }

    void update(float) override {
        if (const ActivityRecord* record = this->reader())
            this->template widget<Label>("Text_time").setText(g_getTimeLoadString(record->endTime()));
    }

    // Positions in the record's rules, valid for the record of the last drawing.
    NoteRules m_rules;
    bool m_rechargeReached = false;
    bool m_allClaimed = false;
    int m_itemDigit = 1;
};

const RegisterScreen<UIActivityNotes<route::UIActivityBox>> box;
const RegisterScreen<UIActivityNotes<route::UIActivityNote>> notes;

}  // namespace
}  // namespace tarn

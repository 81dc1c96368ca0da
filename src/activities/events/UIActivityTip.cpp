// The rules of one milestone block of a weekly note, as they stood when it opened: each with all its rewards and a
// claim or go button, or the claimed mark. It is not redrawn while open.
#include "activities/events/TaskRows.h"
#include "activities/rules/RuleStates.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/activities.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kClaim{126};
constexpr TextId kGo{150};

// Works wholly from its arguments: the activity id and the rules that the opener passed in. Each
// rule becomes one row, and the claim goes out with that id and the rule's own index, so no
// activity record is looked up here.
class UIActivityTip final : public Screen<route::UIActivityTip> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        widget<ListView>("ListView_tip").removeAllItems();
        // The rows are read from the screen's own arguments, one for each rule and in the order
        // given.
        g_createListViewItem(widget<ListView>("ListView_tip"),
                             {.model = widget("Panel_tip"),
                              .count = args().rules.size(),
                              .fill = [this](Widget& row, size_t n) { fillRow(row, args().rules.at(n)); }});
    }

    void fillRow(Widget& row, const activity::ActivityRule& rule) {
        row.get<Label>("Text_mission").setText(rule.describe());
        showIconRow(row.get("ListView_item"), rewardIcons(rule), {.centered = false});
        // One state drives the row: Claimed shows the mark and hides the button, Claimable
        // captions it as a claim, and anything else as a go button.
        const RuleState state = ruleStateOf(rule);
        row.get("Image_get").setVisible(state == RuleState::Claimed);
        auto& button = row.get<Widget>("Button_cancels");
        button.setVisible(state != RuleState::Claimed);
        // The values are copied into the handler when the row is filled. A jump may finish after
        // the popup has gone, so the handle is tested before closing.
        addTouchEventListenerWithType(button,
                                      [gmid = args().gmid, index = rule.index(), type = rule.ruletype(),
                                       claimable = state == RuleState::Claimable, self = whileOpen(*this)] {
                                          if (claimable) return claimRule(gmid, index);
                                          jumpForRuleType(type, [self] {
                                              if (self) self->close();
                                          });
                                      },
                                      {.text = state == RuleState::Claimable ? kClaim : kGo});
    }
};

const RegisterScreen<UIActivityTip> registration;
}  // namespace
}  // namespace tarn

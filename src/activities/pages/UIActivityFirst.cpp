// The daily first recharge: two offers, each claimed once the day's recharges reach its amount. Until then its button
// leads to the recharge centre, and the page stays open beneath it.
#include "activities/model/ActivityCache.h"
#include "activities/pages/ActivityPage.h"
#include "activities/rules/FirstDays.h"
#include "activities/rules/RuleStates.h"
#include "base/Format.h"
#include "data/Texts.h"
#include "engine/widgets/DigitLabel.h"
#include "engine/widgets/Label.h"
#include "screens/Navigation.h"
#include "screens/Wiring.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kClaimed{846};
constexpr TextId kClaim{126};
constexpr TextId kGoRecharge{1710};
constexpr TextId kAmount{3504};
constexpr int kOnTop = 9999;

// Both offers share one button, amount and reward list, and m_offer says which of them is on show.
// drawUI fills them from the record and leaves the button's meaning in m_state, which charge()
// goes by when it is tapped.
class UIActivityFirst final : public ActivityPage<route::UIActivityFirst> {
    void uiInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_twelve", [this] { showOffer(0); });
        addTouchEventListenerWithType("Button_sixty_eight", [this] { showOffer(1); });
        addTouchEventListenerWithType("Button_charge", [this] { charge(); });
        setBtnState();
    }

    void drawUI() override {
        const ActivityRecord& record = *reader();
        widget<Label>("Text_title").setText(record.name());
        for (const auto& [name, position] : {std::pair{"Button_twelve", 0}, std::pair{"Button_sixty_eight", 1}}) {
            // The rule is null when the record holds fewer offers than there are tabs, and the tab
            // is then hidden.
            const activity::ActivityRule* offer = record.rule(position);
            Widget& button = widget(name);
            button.setVisible(offer != nullptr);
            if (offer) setCaption(button, formatText(g_getStrById(kAmount), conditionAt(*offer, 1).value_or(0)));
        }
        const activity::ActivityRule* offer = record.rule(m_offer);
        Widget& charge = widget("Button_charge");
        charge.setVisible(offer != nullptr);
        if (!offer) return;
        const int64_t amount = conditionAt(*offer, 1).value_or(0);
        // What is still missing, held at zero once passed: for an amount of 68, a progress of 12
        // shows 56 and a progress of 80 shows 0.
        widget<DigitLabel>("BitmapFontLabel_1")
            .setText(std::to_string(std::max<int64_t>(0, amount - offer->progress())));
        showItemRow(widget("ListView_raword"), goodsOf(offer->award()));
        m_state = ruleStateOf(*offer);
        if (m_state == RuleState::Claimed) {
            setCaption(charge, kClaimed);
            g_gray(charge);
        } else {
            setCaption(charge, m_state == RuleState::Claimable ? kClaim : kGoRecharge);
            // Undoes the grey that a claimed offer may have left on the shared button.
            g_disGray(charge);
        }
    }

    /// Redraws at once, so that a claimed offer's button is grey before any refresh.
    void updateItem(const activity::MSG_ACTIVITY_ONREWARD_RESP&) override {
        if (reader()) drawUI();
    }

    void showOffer(size_t position) {
        m_offer = position;
        setBtnState();
        // Without a record only the tabs change, because drawUI dereferences reader() unchecked.
        if (reader()) drawUI();
    }

    /// The shown offer's button is the one that is not bright.
    void setBtnState() {
        setBtnBright(widget("Button_twelve"), m_offer != 0);
        setBtnBright(widget("Button_sixty_eight"), m_offer != 1);
    }

    void charge() {
        if (m_state == RuleState::NotYet) {
            g_openDlgWithName(route::UIRechargeTitle, {.selectPage = 1}, {Layer::_view, kOnTop});
            return;
        }
        // The record is read again because it may have gone, or lost this offer, since the drawing
        // that set m_state.
        const ActivityRecord* record = reader();
        const activity::ActivityRule* offer = record ? record->rule(m_offer) : nullptr;
        if (!offer) return;
        const auto request = claimRequest(offer->index());
        // The handler is empty because a successful claim comes back from the model through
        // updateItem.
        sendOnce(request, [](const activity::MSG_ACTIVITY_ONREWARD_RESP&) {});
    }

    // A position among the record's rules, not the rule's index(), which is what a claim must
    // send.
    size_t m_offer = 0;
    RuleState m_state = RuleState::NotYet;
};

const RegisterScreen<UIActivityFirst> registration;

}  // namespace
}  // namespace tarn

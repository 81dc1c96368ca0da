// The growth funds: bought once for money, then a return at each level reached. Whether the fund is bought is read from
// its purchase rule at every drawing, never from a purchase reply, which may be of anything.
#include "activities/model/ActivityRecord.h"
#include "activities/pages/ActivityPage.h"
#include "activities/recharge/rules/RechargeRules.h"
#include "activities/rules/RuleStates.h"
#include "cache/RechargeCache.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/activity.pb.h"
#include "screens/Toasts.h"
#include "screens/lists/ListCell.h"
#include "widgets/Payment.h"

namespace tarn {
namespace {
// Draws a growth fund and its tiers from the activity record, and sends the payment or the claim
// that a tap asks for. Each drawing works out m_fund afresh from the rules and the recharge list;
// the buy button, the rows and the tap handlers then go by that state. A change in the recharge
// cache or a reward reply leads back into drawUI, so a purchase shows once its rule's progress has
// reached the condition.
constexpr TextId kBuyFirst{3740};
constexpr TextId kBought{3747};
constexpr TextId kClaim{126};
constexpr TextId kClaimed{3710};

class UIWelfareFund final : public ActivityPage<route::UIWelfareFund> {
public:
    bool isBought() const { return m_fund.bought; }

private:
    void uiInit() override {
        createNode();
        redrawOn<RechargeCache>([this] {
            // The cache may change while there is no record, and drawUI dereferences reader()
            // without a check.
            if (reader()) drawUI();
        });
    }

    void drawUI() override {
        const ActivityRecord& record = *reader();
        m_fund = fundStateOf(record.rules(), RechargeCache::rechargelist());
        widget<Label>("Text_title").setText(record.name());
        widget<Label>("Text_des").setText(record.detail() ? record.detail()->des() : std::string());

        Widget& buy = addTouchEventListenerWithType("Button_buy", [this] { goPay(); });
        setCaption(buy, m_fund.bought    ? g_getStrById(kBought)
                        : m_fund.product ? priceText(*m_fund.product)
                                         : std::string("-"));
        if (m_fund.bought)
            g_gray(buy);
        else
            g_disGray(buy);

        fillLazily(widget<ListView>("ListView_tiers"),
                   {.model = widget("Panel_tier"),
                    .count = m_fund.tiers.size(),
                    .fill = [this](Widget& row, size_t index) { drawTier(row, m_fund.tiers[index]); }});
    }

    // `position` is the tier's place in the record's rules, not its row: the tiers are sorted by
    // requirement, so row 0 may show rule 3. The claim uses neither, but the rule's own index(),
    // which the button captures by value.
    void drawTier(Widget& row, size_t position) {
        const ActivityRecord* record = reader();
        const activity::ActivityRule* tier = record ? record->rule(position) : nullptr;
        if (!tier) return;
        row.get<Label>("Text_tier_name").setText(tier->describe());
        row.get<Label>("Text_amount_1").setText(fmt::format("X{}", conditionAt(*tier, 4).value_or(0)));
        row.get<Label>("Text_amount_2").setText(fmt::format("X{}", conditionAt(*tier, 5).value_or(0)));
        const TierButton state = tierButtonOf(*tier, m_fund.bought);
        Widget& claim = addTouchEventListenerWithType(row.get<Widget>("Button_get"),
                                                      [this, index = tier->index()] { getAward(index); });
        setCaption(claim, state == TierButton::Claimed ? kClaimed : kClaim);
        // NeedsFund stays lit like Claimable, so that a tap invites the hint in getAward to buy
        // the fund first.
        if (state == TierButton::Claimable || state == TierButton::NeedsFund)
            g_disGray(claim);
        else
            g_gray(claim);
    }

    /// A fund whose product is not on sale cannot be bought.
    void goPay() const {
        if (m_fund.product && !m_fund.bought) g_payFunc(orderOf(*m_fund.product));
    }

    void getAward(uint32_t index) {
        if (!m_fund.bought) return g_showListTips({.text = std::string(g_getStrById(kBuyFirst))});
        activity::MSG_ACTIVITY_ONREWARD_REQ request;
        request.set_gmid(gmid());
        request.set_index(index);
        request.set_count(1);
        sendOnce(request, [](const activity::MSG_ACTIVITY_ONREWARD_RESP&) {});
    }

    void updateItem(const activity::MSG_ACTIVITY_ONREWARD_RESP&) override { drawUI(); }

    // `product` points into the recharge list that the state was worked out from, so it must be
    // renewed when that list changes; the redraw on RechargeCache does this.
    FundState m_fund;
};

const RegisterScreen<UIWelfareFund> registration;

}  // namespace
}  // namespace tarn

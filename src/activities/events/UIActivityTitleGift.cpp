// The gift packs of an activity that are bought with money: the server-opening offers, the gift rush and the growth
// picks. A row is a gift with its rewards, the purchases left and a price button that starts the payment. The page
// counts a purchase when its activity's claim reply comes after a price button was pressed, on a copy of the record
// that it took at opening.
#include "activities/events/TaskRows.h"
#include "activities/model/ActivityRecord.h"
#include "activities/pages/ActivityPage.h"
#include "activities/rules/RuleStates.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "base/KeptText.h"
#include "cache/RechargeCache.h"
#include "data/Texts.h"
#include "data/rules/Items.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/text/Amounts.h"
#include "widgets/Payment.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kTimeLeft{1405};
constexpr TextId kPurchasesLeft{969};

/// The product of a gift: the first of the recharge list that names the gift's link, its second condition.
const recharge::RechargeData* productOf(const activity::ActivityRule& gift) {
    const auto link = conditionAt(gift, 2);
    if (!link) return nullptr;
    for (const recharge::RechargeData& product : RechargeCache::rechargelist()) {
        if (product.activityid() == *link) return &product;
    }
    return nullptr;
}

PurchaseOrder orderOf(const recharge::RechargeData& product) {
    return {.recharId = static_cast<int>(product.product()),
            .productName = product.title(),
            .productDes = product.describe(),
            .price = std::strtod(product.price().c_str(), nullptr),
            .currency = product.currency(),
            .rechargeproduct = product.rechargeproduct(),
            .commodityid = product.commodityid()};
}

template <const route::ActivityPageRoute& kRoute>
class UIActivityTitleGift final : public ActivityPage<kRoute> {
public:
    /// The purchases that the page has counted, by its rows.
    int64_t progressOf(size_t row) const { return m_copy.rule(static_cast<int>(row)).progress(); }

private:
    void uiInit() override {
        this->createNode("ccs/UIActivityTitleGift.xml");  // one layout for the three pages; the banner tells them apart
        if (const ActivityRecord* record = this->reader(); record && record->detail()) m_copy = *record->detail();
    }

    /// Always from the copy: a refresh from the server redraws what the page has counted.
    void drawUI() override {
        this->template widget<Image>("Image_activity_show")
            .setPicture(fmt::format("res/icon/UIActivity/activtiy_pub_{}.png", m_copy.picture()));
        // All at once: the rows are few.
        const auto rows = static_cast<size_t>(m_copy.rule_size());
        this->template widget<ListView>("ListView_rally").removeAllItems();
        g_createListViewItem(this->template widget<ListView>("ListView_rally"),
                             {.model = this->widget("Panel_task"),
                              .count = rows,
                              .fill = [this](Widget& cell, size_t row) { fillRow(cell, row); },
                              .cellsPerFrame = std::max<size_t>(rows, 1),
                              .entrance = CellEntrance::None});
    }

    void fillRow(Widget& cell, size_t row) {
        const activity::ActivityRule& gift = m_copy.rule(static_cast<int>(row));
        const int64_t limit = conditionAt(gift, 1).value_or(0);
        cell.get<Label>("Text_mission").setText(gift.describe());
        cell.get<Label>("Text_progress")
            .setText(formatText(g_getStrById(kPurchasesLeft), std::max<int64_t>(limit - gift.progress(), 0)));
        showIconRow(cell.get("ListView_item"), rewardIcons(gift), {.centered = false});
        cell.get("Button_get").setVisible(false);
        cell.get("Image_get").setVisible(false);

        auto& price = cell.get<Widget>("Button_go");
        const recharge::RechargeData* product = productOf(gift);
        price.setVisible(product != nullptr);
        if (!product) return;
        addTouchEventListenerWithType(price, [this, row] { buy(row); });
        setCaption(price, g_getCoinCharacterByCoin(product->currency()) + product->price());
        if (gift.progress() >= limit) g_gray(price);
    }

    void buy(size_t row) {
        const recharge::RechargeData* product = productOf(m_copy.rule(static_cast<int>(row)));
        if (!product) return;
        m_pressed = row;
        g_payFunc(orderOf(*product));
    }

    /// Only a claim of this page's own activity counts, for the gift pressed last.
    void onMessage(const Inbound& message) override {
        const auto* claim = message.success<activity::MSG_ACTIVITY_ONREWARD_RESP>();
        if (!claim || claim->gmid() != this->gmid() || !m_pressed) return;
        activity::ActivityRule& gift = *m_copy.mutable_rule(static_cast<int>(*m_pressed));
        gift.set_progress(gift.progress() + 1);
        drawUI();
    }

    void update(float) override {
        const int64_t left = secondsLeft(m_copy.endtime(), Clock::current().nowSeconds());
        this->template widget<Label>("Text_residuals")
            .setText(m_timeLeft.format(g_getStrById(kTimeLeft), g_getLeaveTimeH(left)));
    }

    activity::ActivityData m_copy;
    std::optional<size_t> m_pressed;
    KeptText m_timeLeft;
};

const RegisterScreen<UIActivityTitleGift<route::UIActivityTitlePrefer>> serverOpening;
const RegisterScreen<UIActivityTitleGift<route::UIActivityTitleGif>> giftRush;
const RegisterScreen<UIActivityTitleGift<route::UIActivityTitleGrow>> growthPicks;

}  // namespace
}  // namespace tarn

// The weekly and the monthly gifts: packs sold for money, each with a limit, and the time the activity has left. The
// server confirms a purchase with a claim of the activity; the page counts it on the row bought until the server's own
// figures come with the next refresh.
#include "activities/model/ActivityRecord.h"
#include "activities/pages/ActivityPage.h"
#include "activities/recharge/rules/RechargeRules.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "base/KeptText.h"
#include "cache/RechargeCache.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/activity.pb.h"
#include "screens/lists/ListCell.h"
#include "screens/text/Amounts.h"
#include "widgets/Payment.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kTimeLeft{1405};
constexpr TextId kPurchasesLeft{3751};

class UIWelfareWeek final : public ActivityPage<route::UIWelfareWeek> {
private:
    void uiInit() override {
        createNode();
        redrawOn<RechargeCache>([this] {
            if (reader()) drawRows();
        });
    }

    /// A fresh copy of the record: the server's figures replace what the page counted.
    void initData() {
        const ActivityRecord& record = *reader();
        m_rules = record.rules();
        m_picture = record.picture();
        m_endTime = record.endTime();
        m_counted.assign(static_cast<size_t>(m_rules.size()), 0);
    }

    void drawUI() override {
        initData();
        widget<Label>("Text_title").setText(reader()->name());
        widget<Image>("Image_banner").setPicture(fmt::format("res/icon/UIActivity/activtiy_pub_{}.png", m_picture));
        drawRows();
        update(0);
    }

    void drawRows() {
        fillLazily(widget<ListView>("ListView_gifts"),
                   {.model = widget("Panel_gift"),
                    .count = static_cast<size_t>(m_rules.size()),
                    .fill = [this](Widget& row, size_t index) { drawRow(row, index); }});
    }

    WeeklyGift giftAt(size_t index) const {
        WeeklyGift gift = weeklyGiftOf(m_rules[static_cast<int>(index)], RechargeCache::rechargelist());
        gift.bought += m_counted[index];
        return gift;
    }

    void drawRow(Widget& row, size_t index) {
        const activity::ActivityRule& rule = m_rules[static_cast<int>(index)];
        const WeeklyGift gift = giftAt(index);
        std::vector<IconSpec> goods;
        for (const auto& good : rule.award()) goods.push_back({static_cast<int>(good.configid()), good.count()});
        showIconRow(row.get("ListView_items"), goods, {.centered = false});
        row.get<Label>("Text_name").setText(rule.describe());
        row.get<Label>("Text_left").setText(formatText(g_getStrById(kPurchasesLeft), gift.left()));
        Widget& price = addTouchEventListenerWithType(row.get<Widget>("Button_price"), [this, index] { goPay(index); });
        // A gift whose product is not on sale shows no price and cannot be bought.
        setCaption(price, gift.product ? priceText(*gift.product) : std::string("-"));
        if (gift.product && !gift.isSoldOut())
            g_disGray(price);
        else
            g_gray(price);
    }

    void goPay(size_t index) {
        const WeeklyGift gift = giftAt(index);
        if (!gift.product || gift.isSoldOut()) return;
        m_lastPurchase = index;
        g_payFunc(orderOf(*gift.product));
    }

    /// The confirmation of a purchase started here; the model has shown its rewards.
    void updateItem(const activity::MSG_ACTIVITY_ONREWARD_RESP&) override {
        if (!m_lastPurchase || *m_lastPurchase >= m_counted.size()) return;
        ++m_counted[*m_lastPurchase];
        drawRows();
    }

    void update(float) override {
        const int64_t left = std::max<int64_t>(m_endTime - Clock::current().nowSeconds(), 0);
        widget<Label>("Text_time").setText(m_timeLeft.format(g_getStrById(kTimeLeft), g_getLeaveTimeH(left)));
    }

    ActivityRules m_rules;
    uint32_t m_picture = 1;
    int64_t m_endTime = 0;
    KeptText m_timeLeft;
    std::vector<int64_t> m_counted;
    std::optional<size_t> m_lastPurchase;
};

const RegisterScreen<UIWelfareWeek> registration;

}  // namespace
}  // namespace tarn

// The hammer exchange (activity 1007, in seven pictures): what the activity is, the currency held, four of its goods
// and the button to the exchange shop, whose visit dismisses the entry tab's dot after the end.
#include "activities/events/ExchangeCurrency.h"
#include "activities/model/ActivityRecord.h"
#include "activities/pages/ActivityPage.h"
#include "activities/rules/RuleStates.h"
#include "base/Clock.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/reddots/RedDot.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kExchangeTime{1383};
constexpr TextId kEnded{1841};
constexpr TextId kToShop{3628};
constexpr size_t kShowcase = 4;

class UIActivityTitleHang final : public ActivityPage<route::UIActivityTitleHang> {
    void uiInit() override {
        createNode();
        addTouchEventListenerWithType("Button_exchange", [this] { openShop(); }, {.text = kToShop});
        showReddot(0);
    }

    void drawUI() override {
        const ActivityRecord& record = *reader();
        widget<Label>("Text_rule").setText(record.detail()->des());
        widget<Label>("Text_over_time").setText(g_getTimeLoadString(record.endTime()));
        drawCurrency();
        const auto picture = currencyPicture(currency());
        if (!picture) return;
        widget<Image>("Image_item").setPicture(*picture);
        std::vector<IconSpec> goods;
        for (const activity::ActivityRule& rule : record.rules()) {
            if (goods.size() == kShowcase) break;
            if (const auto offer = exchangeOfferOf(rule)) {
                IconSpec icon = iconOf(offer->goods);
                icon.count.reset();  // the showcase shows what, not how many
                goods.push_back(icon);
            }
        }
        showIconRow(widget("ListView_reward"), goods);
    }

    int currency() const {
        const ActivityRecord* record = reader();
        const activity::ActivityRule* first = record ? record->rule(0) : nullptr;
        return first && first->cost_size() > 0 ? static_cast<int>(first->cost(0).configid()) : 0;
    }
    void drawCurrency() { widget<Label>("Text_item_num").setText(ownedCurrency(currency())); }

    /// By the device's clock, as the dot of the entry tab reads it: the page counts to the activity's end and then
    /// says it has ended, while the shop goes on counting the days that the activity stays on show.
    void update(float) override {
        const ActivityRecord* record = reader();
        if (!record) return;
        const bool running = Clock::current().nowSeconds() < record->endTime();
        widget<Label>("Text_time_des")
            .setText(std::string(g_getStrById(kExchangeTime)) +
                     (running ? g_getTimeLoadString(record->endTime()) : std::string(g_getStrById(kEnded))));
    }

    void openShop() {
        if (const ActivityRecord* record = reader()) {
            const std::string clickarg = fmt::format("{}{}", record->activityId(), record->picture());
            storeRedDotClick(
                {.root = route::UIActivityTitle.className(), .widgetName = "Button_crossing", .clickarg = clickarg});
        }
        showReddot(0);
        g_openDlgWithName(route::UIActivityShop, {});
    }

    /// Any exchange may have spent the currency.
    void onMessage(const Inbound& message) override {
        if (message.success<activity::MSG_ACTIVITY_ONREWARD_RESP>()) drawCurrency();
    }
};

const RegisterScreen<UIActivityTitleHang> registration;
}  // namespace
}  // namespace tarn

// The two 30-day cards: activated by money spent, then a gift a day for thirty days, claimed one day at a time, oldest
// first. The card's state is worked out again from its record at every drawing, so a recharge shows as soon as the
// server has refreshed the activity.
#include "activities/model/ActivityRecord.h"
#include "activities/pages/ActivityPage.h"
#include "activities/recharge/rules/RechargeRules.h"
#include "base/Calendar.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Progress.h"
#include "proto/activity.pb.h"
#include "screens/Navigation.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kDailyAmount{3741};
constexpr TextId kDailyNote{3742};
constexpr TextId kClaimedDays{3743};
constexpr TextId kPeriod{3744};
constexpr TextId kRecharged{3745};
constexpr TextId kThreshold{3746};
constexpr TextId kClaim{126};
constexpr TextId kRecharge{3748};
constexpr TextId kSource{3749};
constexpr int kAboveOtherViews = 9999;
constexpr int kDailyGiftPage = 3;

/// What tells the two cards apart.
struct CardLook {
    /// Leads straight to the recharge centre, closing the activity screens.
    bool hasSourceButton;
};

template <const route::ActivityPageRoute& kRoute, CardLook kLook>
class UIWelfareCard final : public ActivityPage<kRoute> {
private:
    void uiInit() override {
        // Each card has a layout of its own.
        if constexpr (kLook.hasSourceButton) {
            this->createNode("ccs/UIWelfareSilverCard.xml");
        } else {
            this->createNode("ccs/UIWelfareGoldCard.xml");
        }
        this->addTouchEventListenerWithType("Button_pay", [this] { pay(); }, {.text = kRecharge});
        this->addTouchEventListenerWithType("Button_get", [this] { getAward(); }, {.text = kClaim});
        if constexpr (kLook.hasSourceButton) {
            this->addTouchEventListenerWithType("Button_source", [] { openView(); }, {.text = kSource});
        }
        this->template widget<Label>("Text_daily_note").setText(g_getStrById(kDailyNote));
    }

    void drawUI() override {
        const ActivityRecord& record = *this->reader();
        const CardState card = cardStateOf(record.rules());
        this->template widget<Label>("Text_title").setText(record.name());
        // A card of fewer than ten rules has no daily amount to show.
        const activity::ActivityRule* daily = cardDailyRule(record.rules());
        this->widget("Text_daily").setVisible(daily != nullptr);
        if (daily)
            this->template widget<Label>("Text_daily")
                .setText(formatText(g_getStrById(kDailyAmount), daily->award(0).count()));

        const bool active = card.isActive();
        this->widget("Panel_claim").setVisible(active);
        this->widget("Panel_recharge").setVisible(!active);
        if (active) {
            Widget& slot = this->widget("Panel_reward");
            if (daily)
                showItem(slot, {static_cast<int>(daily->award(0).configid()), daily->award(0).count()});
            else
                clearIcon(slot);
            this->template widget<Label>("Text_claimed")
                .setText(formatText(g_getStrById(kClaimedDays), card.claimedDays));
            const LocalTime now = localTime(Clock::current().nowSeconds());
            const int64_t today = toTimestamp({.year = now.year, .month = now.month, .day = now.day});
            const CardPeriod period = cardPeriodOf(today, card.reachedDays);
            this->template widget<Label>("Text_period")
                .setText(formatText(g_getStrById(kPeriod), formatTime(dateform::kSeasonDay, period.first),
                                    formatTime(dateform::kSeasonDay, period.last)));
            Widget& claim = this->widget("Button_get");
            if (card.canClaim())
                g_disGray(claim);
            else
                g_gray(claim);
        } else {
            const double percent = card.condition > 0 ? static_cast<double>(card.progress) * 100 / card.condition : 0;
            this->template widget<Progress>("LoadingBar_recharge").setPercent(std::clamp(percent, 0.0, 100.0));
            this->template widget<Label>("Text_progress").setText(formatText(g_getStrById(kRecharged), card.progress));
            this->template widget<Label>("Text_condition")
                .setText(formatText(g_getStrById(kThreshold), card.condition));
        }
    }

    /// The next day to claim follows the activation rule; a card with every day claimed sends nothing.
    void getAward() {
        const ActivityRecord* record = this->reader();
        if (!record) return;
        const CardState card = cardStateOf(record->rules());
        const activity::ActivityRule* day = record->rule(card.nextClaim());
        if (!day || !card.canClaim()) return;
        activity::MSG_ACTIVITY_ONREWARD_REQ request;
        request.set_gmid(this->gmid());
        request.set_index(day->index());
        request.set_count(1);
        this->sendOnce(request, [](const activity::MSG_ACTIVITY_ONREWARD_RESP&) {});
    }

    void updateItem(const activity::MSG_ACTIVITY_ONREWARD_RESP&) override { drawUI(); }

    /// The welfare hall closes for the recharge centre; the card stays open beneath it.
    void pay() {
        if (this->aviewbase()) closeScreenNamed(this->aviewbase()->cname);
        g_openDlgWithName(route::UIRechargeTitle, {.selectPage = kDailyGiftPage}, {Layer::_view, kAboveOtherViews});
    }

    static void openView() {
        g_closeActivityView();
        g_openDlgWithName(route::UIRechargeTitle, {.selectPage = kDailyGiftPage}, {Layer::_view, kAboveOtherViews});
    }
};

using UIWelfareSilverCard = UIWelfareCard<route::UIWelfareSilverCard, CardLook{.hasSourceButton = true}>;
using UIWelfareGoldCard = UIWelfareCard<route::UIWelfareGoldCard, CardLook{.hasSourceButton = false}>;
const RegisterScreen<UIWelfareSilverCard> silver;
const RegisterScreen<UIWelfareGoldCard> gold;

}  // namespace
}  // namespace tarn

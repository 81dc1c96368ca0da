// The gold touch: three offers that give gold at once, the first free and the others for diamonds. The server decides
// the gold of a use and the uses left, and refills them at 09:00, 19:00 and midnight, which the screen counts down to.
#include "base/KeptText.h"
#include "cache/ItemCache.h"
#include "cache/LuckyState.h"
#include "cache/PlayerVip.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/tables/OfferTables.h"
#include "engine/widgets/Label.h"
#include "home/gold/rules/GoldRefill.h"
#include "proto/activity.pb.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/home.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"

namespace tarn {
namespace {
constexpr TextId kUsesLeft{4530};
constexpr TextId kUntilRefill{4531};
constexpr TextId kGained{4532};
constexpr TextId kVipBonus{4533};
constexpr TextId kFree{4537};
constexpr RuleId kGoldRules{28};
constexpr int kTiers = 3;

std::string tierName(std::string_view part, int tier) {
    return fmt::format("{}_{}", part, tier);
}

const activity::GoldData* offerOf(int tier) {
    const auto& offers = LuckyState::goldOffers();
    const auto found = std::ranges::find(offers, static_cast<uint32_t>(tier), &activity::GoldData::id);
    return found == offers.end() ? nullptr : &*found;
}

/// One toast a use; a VIP player is told of his bonus in the same line.
void toastGold(const activity::MSG_ACTIVITY_GETGOLD_RESP& reply) {
    const int vip = g_getPlayerVipLevel();
    for (const item::Award& award : reply.award()) {
        std::string line = formatText(g_getStrById(kGained), award.configid(), award.count());
        if (vip > 0) line += formatText(g_getStrById(kVipBonus), vip);
        g_showListTips({.text = std::move(line), .rich = true});
    }
}

class UIGold final : public Screen<route::UIGold> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_help", [] { g_openDlgWithName(route::UIRule, {.rule = kGoldRules}); });
        for (int tier = 1; tier <= kTiers; ++tier) {
            addTouchEventListenerWithType(tierName("Button_free", tier), [this, tier] { getGoldCoin(tier); },
                                          {.text = kFree});
            addTouchEventListenerWithType(tierName("Button_price", tier), [this, tier] { getGoldCoin(tier); });
        }
        addReddot(widget("Button_free_1"), {.predicate = LuckyState::reddotFreeGold});
        askForOffers();
        m_refillAt = nextGoldRefill(g_server_time());
        redrawOn<LuckyState>(&UIGold::drawUI);
        update(0);
    }

    void update(float) override {
        const int64_t now = g_server_time();
        if (now >= m_refillAt) {
            // The refill that the countdown counted to has come: the uses are asked for once, and it counts on.
            askForOffers();
            m_refillAt = nextGoldRefill(now);
        }
        widget<Label>("Text_countdown")
            .setText(m_countdown.format(g_getStrById(kUntilRefill), g_getLeaveTimeH(m_refillAt - now)));
    }

    void askForOffers() {
        send(msg::MSGID_ACTIVITY_GOLD_REQ, [self = whileOpen(*this)](const activity::MSG_ACTIVITY_GOLD_RESP& reply) {
            if (self && succeeded(reply)) self->showReddot();
        });
    }

    /// A tier that no reply has named yet keeps the look of the layout.
    void drawUI() {
        for (int tier = 1; tier <= kTiers; ++tier) {
            const activity::GoldData* offer = offerOf(tier);
            const auto row = g_tab<TAB_Gold>(tier);
            if (!offer || !row) continue;
            widget<Label>(tierName("Text_gold", tier)).setText(g_getBigNumString(offer->goldnum()));
            widget<Label>(tierName("Text_uses", tier)).setText(formatText(g_getStrById(kUsesLeft), offer->count()));
            const bool left = offer->count() > 0;
            const bool free = !row->u_Consume;
            widget(tierName("Image_used", tier)).setVisible(!left);
            widget(tierName("Button_free", tier)).setVisible(left && free);
            widget(tierName("Button_price", tier)).setVisible(left && !free);
            if (row->u_Consume) widget<Label>(tierName("Text_price", tier)).setText(row->u_Consume->count);
        }
    }

    void getGoldCoin(int tier) {
        const activity::GoldData* offer = offerOf(tier);
        const auto row = g_tab<TAB_Gold>(tier);
        if (!offer || !row) return;
        if (const auto& price = row->u_Consume; price && ItemCache::getItemCount(price->id) < price->count)
            return g_showItemNotEnough(price->id);
        activity::MSG_ACTIVITY_GETGOLD_REQ request;
        request.set_id(offer->id());
        // Diamonds for the dearer tiers, and a free use left or not: a second tap waits for the first reply.
        sendOnce(request, [](const activity::MSG_ACTIVITY_GETGOLD_RESP& reply) {
            if (succeeded(reply)) toastGold(reply);
        });
        AudioUtils::playEffect("ui_getcoin");
    }

    int64_t m_refillAt = 0;
    KeptText m_countdown;
};

const RegisterScreen<UIGold> registration;
}  // namespace
}  // namespace tarn

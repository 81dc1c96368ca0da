// The reward of the smelting points, claimed once they reach the threshold.
#include "cache/PlayerCache.h"
#include "data/Tunables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "items/forge/ForgeRedDots.h"
#include "items/forge/LiveButton.h"
#include "items/rules/RuneCompose.h"
#include "proto/item.pb.h"
#include "proto/player.pb.h"
#include "screens/Screen.h"
#include "screens/routes/items.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr int kSmeltReward = 1401104;
constexpr TextId kClaim{6118};

class UIEquipSmelReward final : public Screen<route::UIEquipSmelReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        showItem(widget("Panel_reward"), {.configid = kSmeltReward});
        Widget& button = addTouchEventListenerWithType("Button_Sure", [this] { claim(); }, {.text = kClaim});
        addReddot(button, {.predicate = reddotEquipMelting});
        // The points are drawn from this registration alone, so the text, the gauge and the button
        // follow the player cache and not the claim's reply.
        redrawOn<PlayerCache>(&UIEquipSmelReward::drawPoints);
    }

    void drawPoints() {
        const int64_t threshold = tunable(Tunable::SmeltRewardPoints);
        widget<Label>("Text_points").setText(fmt::format("{}/{}", g_player.smelt, threshold));
        // The gauge is a share with 1 as full, so 0.25 becomes 25 percent. The button below goes
        // live on the same value, which keeps a full bar and a live button together.
        widget<ProgressBar>("LoadingBar_points").setPercent(100 * smeltGauge(g_player.smelt, threshold));
        setLive(widget("Button_Sure"), smeltGauge(g_player.smelt, threshold) >= 1);
        showReddot(0);
    }

    void claim() {
        // The points are spent: a second press before the reply would claim twice.
        sendOnce(msg::MSGID_ITEM_SMELT_REQ, [self = whileOpen(*this)](const item::MSG_ITEM_SMELT_RESP& reply) {
            // A failed reply awards nothing and leaves the popup open. The award comes before the
            // check of self because it is due even if the popup was closed while waiting.
            if (!succeeded(reply)) return;
            g_award(reply.award());
            if (self) self->close();
        });
    }
};

const RegisterScreen<UIEquipSmelReward> registration;
}  // namespace
}  // namespace tarn

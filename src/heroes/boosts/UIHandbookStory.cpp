// A hero kind's biography alone, with the reward that reading it gives once while it waits.
#include <cmath>

#include "cache/HandbookCache.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/heroes.h"
#include "screens/routes/widgets.h"
#include "screens/text/TextWidth.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr int kRewardGlow = 26;
constexpr float kTextWidth = 600;
constexpr float kLineWidth = 580;
constexpr float kLineHeight = 30;
constexpr float kMeasuredAt = 18;

class UIHandbookStory final : public Screen<route::UIHandbookStory> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const auto biography = g_tab<TAB_Biography>(args().HeroId);
        if (!biography) fail("no biography of hero {}", args().HeroId);
        auto& list = widget<ListView>("ListView_explain");
        // Sized before it joins the list, which places its items by their sizes.
        Label& text = clone(widget<Label>("Text_explain"));
        text.setVisible(true);
        text.setText(biography->s_Biography);
        const float lines = std::ceil(g_getWigthForFont(biography->s_Biography, kMeasuredAt) / kLineWidth) + 1;
        text.setSize({kTextWidth, lines * kLineHeight});
        list.addItem(text);
        redrawOn<HandbookCache>(&UIHandbookStory::drawReward);
    }

    /// The reward shows while it waits; a claim that the cache has booked hides it, whoever made the claim.
    void drawReward() {
        const auto biography = g_tab<TAB_Biography>(args().HeroId);
        const bool waiting = HandbookCache::isRewardWaiting(args().HeroId) && !biography->u_Reward.empty();
        Widget& panel = widget<Widget>("Panel_item");
        panel.setVisible(waiting);
        Node& glow = panel.get("Panel_get_effect");
        glow.removeAllChildren();
        if (!waiting) return;
        showIcon(panel.get("Panel_item_1"), iconOf(biography->u_Reward.front()));
        GameEffect::createEffect(EffectKind::uieffect, kRewardGlow,
                                 {.animation = "animation", .loop = Loop::Forever, .isRemove = false})
            .centerIn(glow);
        addTouchEventListenerWithType(panel, [this] { getReward(); }, {.pressScale = 1});
    }

    void getReward() {
        if (!HandbookCache::isRewardWaiting(args().HeroId)) return;
        hero::MSG_HERO_HANDBOOKREWARD_REQ request;
        request.set_configid(static_cast<uint32_t>(args().HeroId));
        // The reply names its hero, and the cache books the claim on it.
        sendOnce(request, [](const hero::MSG_HERO_HANDBOOKREWARD_RESP& reply) {
            if (!succeeded(reply)) return;
            const auto biography = g_tab<TAB_Biography>(reply.configid());
            if (biography && !biography->u_Reward.empty())
                g_openDlgWithName(route::UIReward, {toRewards(std::vector{biography->u_Reward.front()})});
        });
    }
};

const RegisterScreen<UIHandbookStory> registration;
}  // namespace
}  // namespace tarn

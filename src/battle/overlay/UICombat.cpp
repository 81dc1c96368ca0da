/*
 * Draws what a hit report adds over the battle: a round notice, the running boss damage, the combo
 * count and a banner with the total healed or hurt. A banner passes through several steps: after a
 * delay startBanner fills its numbers while they are hidden and starts an effect, the effect's
 * "show" event plays a layout timeline, and a frame event of that timeline reveals the numbers.
 * m_revealed links the last two steps, as it tells the frame handler whose numbers to show.
 */
#include "battle/overlay/UICombat.h"

#include "base/Log.h"
#include "data/tables/BattleTables.h"
#include "engine/actions/Action.h"
#include "engine/widgets/DigitLabel.h"
#include "engine/widgets/Label.h"
#include "screens/LayoutLoading.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/reddots/PushManager.h"

namespace tarn {
namespace {
constexpr int kBannerEffect = 58;
constexpr float kBannerDelay = 0.7f;
constexpr float kComboSeconds = 2;

void showAfresh(Node& panel) {
    // Stops a fade still running from the last showing, which would otherwise go on hiding the
    // panel.
    panel.stopAllActions();
    panel.setVisible(true);
    panel.setOpacity(255);
}
}  // namespace

// The widgets and animations of one kind of banner. Both numbers show the same total; `animation`
// belongs to the effect, `timeline` to the layout.
struct UICombat::Banner {
    std::string_view panel;
    std::array<std::string_view, 2> numbers;
    std::string_view effectHolder;
    std::string_view animation;
    std::string_view timeline;
};

UICombat::UICombat(int fightType) : m_fightType(fightType), m_layout(loadLayout("ccs/UICombat.xml")) {
    setName("UICombat");
    setSize(m_layout->size());
    addChild(*m_layout);
    m_layout->setFrameEventHandler([this](std::string_view) {
        // Nothing has been chosen to reveal before the first banner's "show" event.
        if (!m_revealed) return;
        for (const std::string_view number : m_revealed->numbers) get(number).setVisible(true);
    });
    if (g_tab<TAB_FightGround>(fightType)) return;
    logWarning("fight type {} has no ground, and so no overlay", fightType);
    setVisible(false);
}

void UICombat::showRewardsButton(std::function<void()> onTap, RedDot dot) {
    Widget& button = addTouchEventListenerWithType(get<Widget>("Button_rewards"), std::move(onTap));
    button.setVisible(true);
    dot.offset = {-16, -24};
    addRedDot(name(), button, std::move(dot));
    PushManager::push();
}

void UICombat::playDribbleNum(const ComboReport& hit) {
    // Both banners are static because m_revealed and the effect's callback keep pointing to them
    // after this call has ended.
    static constexpr Banner kHeal{"Panel_treat",
                                  {"BitmapFontLabel_treat", "BitmapFontLabel_treat_rr"},
                                  "Panel_effect_show",
                                  "animation_2",
                                  "show_all"};
    static constexpr Banner kDamage{"Panel_all",
                                    {"BitmapFontLabel_all", "BitmapFontLabel_all_rr"},
                                    "Panel_effect_all",
                                    "animation_1",
                                    "show_treat"};

    const auto ground = g_tab<TAB_FightGround>(m_fightType);
    if (ground && ground->showsNoticeIn(hit.round)) {
        get<Label>("Text_type_show").setText(ground->s_Describe);
        get("Text_type_show").setVisible(true);
    }
    if (ground && ground->ShowDamage && hit.bosshurt != 0) {
        // The damage adds up over the hits and is shown without its sign: -300 and then -200 read
        // 500.
        m_bosshurt += hit.bosshurt;
        get<Label>("Text_total_num").setText(std::abs(m_bosshurt));
        get("Panel_total_hurt").setVisible(true);
    }
    // A single hit is no combo, so the count appears from 2 on.
    if (hit.dribblenum > 1) showCombo(hit.dribblenum, hit.timescale);
    if (hit.hurtcount != 0) {
        // Waits are divided by the playback speed: 0.7 seconds become 0.35 at double speed. The
        // report is copied, since the caller's may be gone by then.
        after(kBannerDelay / hit.timescale,
              [this, hit] { startBanner(hit.hurtcount > 0 ? kHeal : kDamage, hit.hurtcount, hit.timescale); });
    }
}

void UICombat::showCombo(int count, float timescale) {
    auto& number = get<DigitLabel>("BitmapFontLabel_punch");
    number.setText(count);
    number.stopAllActions();
    // Stopping the actions can leave the number in the middle of a pop, so its scale is reset
    // before the next one: up to 1.11, a short hold, and back to 0.9.
    number.setScale(0.9f);
    number.runAction(act::sequence(act::scaleTo(0.01f, 1.11f), act::delay(0.06f), act::scaleTo(0.01f, 0.9f)));
    showAfresh(get("Panel_punch"));
    after(kComboSeconds / timescale, [this] { get("Panel_punch").runAction(act::fadeOut(0.2f)); });
}

void UICombat::startBanner(const Banner& banner, int64_t total, float timescale) {
    for (const std::string_view name : banner.numbers) {
        auto& number = get<DigitLabel>(name);
        number.setText(total);
        number.setVisible(false);
    }
    showAfresh(get(banner.panel));

    const auto onEvent = [this, &banner](std::string_view event) {
        // Any event other than "show" fades the banner out.
        if (event != "show") return get(banner.panel).runAction(act::fadeOut(0.18f));
        // Set before the timeline plays, because the frame handler reads it.
        m_revealed = &banner;
        m_layout->play(banner.timeline);
    };
    Node& holder = get(banner.effectHolder);
    // Removes the effect of an earlier banner, so that effects do not pile up in the holder.
    holder.removeAllChildren();
    GameEffect::createEffect(EffectKind::uieffect, kBannerEffect, {.animation = banner.animation, .onEvent = onEvent})
        .centerIn(holder)
        .setTimeScale(timescale);
}

}  // namespace tarn

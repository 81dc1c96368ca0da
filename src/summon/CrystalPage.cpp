/*
 * Keeps one chosen crystal and turns it into a summon request. The touch handlers set the choice
 * and redraw the page from it, so the widgets never hold state of their own. A summon runs in two
 * steps: callHero checks the choice and the item and plays an effect, and the end of that effect
 * calls sendCrystal, which sends the request and opens the rewards from its reply.
 */
#include "summon/CrystalPage.h"

#include "base/Format.h"
#include "cache/ItemCache.h"
#include "proto/prophet.pb.h"
#include "runtime/AudioUtils.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/framework.h"
#include "screens/routes/widgets.h"
#include "summon/UIHighCall.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {
constexpr TextId kChooseFirst{4412};
constexpr TextId kSummon{4420};

constexpr int kCrystalItem = 1008;
constexpr int kCrystals = 4;
constexpr int kChosenCrystalEffect = 89;
constexpr int kSummonEffect = 98;
}  // namespace

CrystalPage::CrystalPage(UIHighCall& host) : m_host(host) {
    // Crystals count from 1, and the same number names the widgets, picks the glow's animation and
    // goes to the server as the configid.
    for (int crystal = 1; crystal <= kCrystals; ++crystal) {
        addTouchEventListenerWithType(m_host.widget(fmt::format("Panel_crystal_{}", crystal)),
                                      [this, crystal] { selectCard(crystal); });
        addTouchEventListenerWithType(m_host.widget(fmt::format("Panel_des_{}", crystal)), [crystal] {
            g_openDlgWithName(route::UICallShowTips, route::CrystalContents{crystal});
        });
    }
    addTouchEventListenerWithType(m_host.widget("Button_call"), [this] { callHero(); }, {.text = kSummon});
}

void CrystalPage::show() {
    drawCallUI();
}

void CrystalPage::drawCallUI() {
    for (int crystal = 1; crystal <= kCrystals; ++crystal) {
        const bool chosen = m_crystal == crystal;
        m_host.widget(fmt::format("Image_crystal_{}", crystal)).setVisible(!chosen);
        m_host.widget(fmt::format("Panel_des_{}", crystal)).setVisible(!chosen);
        Widget& glow = m_host.widget(fmt::format("Panel_glow_{}", crystal));
        // Emptied on every redraw, so that the former choice loses its glow and a repeated tap
        // does not stack a second one.
        glow.removeAllChildren();
        if (chosen) {
            GameEffect::createEffect(EffectKind::uieffect, kChosenCrystalEffect,
                                     {.animation = fmt::format("animation_{}", crystal), .loop = Loop::Forever})
                .centerIn(glow);
        }
    }
}

void CrystalPage::selectCard(int crystal) {
    m_crystal = crystal;
    drawCallUI();
    if (isScreenOpen(route::UIGuildTask)) Tutorial::current().g_checkLearnTaskEnd(true);
}

void CrystalPage::callHero() {
    // Set from here until the effect ends, so a second press during the effect starts nothing.
    if (m_calling) return;
    if (!m_crystal) return g_showTipsById(kChooseFirst);
    if (ItemCache::getItemCount(kCrystalItem) < 1) return g_showItemNotEnough(kCrystalItem);
    m_calling = true;
    AudioUtils::playEffect("highfirst");
    // Copied now, so that another crystal tapped while the effect plays does not change what is
    // sent.
    const int crystal = *m_crystal;
    GameEffect::createEffect(EffectKind::uieffect, kSummonEffect,
                             {.animation = "lotteryStart2",
                              .onEnd =
                                  [self = whileOpen(m_host), crystal] {
                                      // The page belongs to the host, so it is reached through the
                                      // host, and nothing is sent if that has closed.
                                      if (self) self->crystalPage().sendCrystal(crystal);
                                  }})
        .centerIn(m_host.widget("Panel_summon"));
}

void CrystalPage::sendCrystal(int crystal) {
    m_calling = false;
    prophet::MSG_PROPHET_CRYSTAL_REQ request;
    request.set_configid(static_cast<uint32_t>(crystal));
    m_host.sendOnce(request, [](const prophet::MSG_PROPHET_CRYSTAL_RESP& reply) {
        if (succeeded(reply)) g_openDlgWithName(route::UIReward, {toRewards(reply.award())});
    });
}

}  // namespace tarn

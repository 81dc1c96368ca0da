#include "battle/stage/UIBigMove.h"

#include "engine/render/Textures.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Image.h"
#include "screens/LayoutLoading.h"
#include "screens/effects/GameEffect.h"

namespace tarn {
namespace {
constexpr int kFrontEffect = 55;
constexpr int kBackEffect = 56;

std::string pictureOf(int portrait) {
    return fmt::format("res/icon/BigMove/bigmove_{}.png", portrait);
}
}  // namespace

UIBigMove::UIBigMove() : m_layout(loadLayout("ccs/UIBigMove.xml")) {
    setName("UIBigMove");
    addChild(*m_layout);
    setSize(m_layout->size());
    setVisible(false);
    m_layout->setFrameEventHandler([this](std::string_view event) {
        if (event == "hide") setVisible(false);
    });
}

void UIBigMove::showBigheroByid(int portrait, float timescale) {
    if (isVisible()) return;
    playEffect("Panel_effect_up", kFrontEffect, timescale);
    playEffect("Panel_effect_down", kBackEffect, timescale);
    m_layout->get<Image>("Image_hero_icon").setPicture(pictureOf(portrait));
    m_layout->setTimeScale(timescale);
    m_layout->play("animation0");
    setVisible(true);
}

void UIBigMove::warm(std::span<const int> portraits) {
    m_warm.clear();
    for (const int portrait : portraits) m_warm.push_back(Textures::current().warm(pictureOf(portrait)));
}

void UIBigMove::playEffect(std::string_view holderName, int effectId, float timescale) {
    GameEffect::createEffect(EffectKind::uieffect, effectId, {.animation = "animation"})
        .centerIn(m_layout->get(holderName))
        .setTimeScale(timescale);
}

}  // namespace tarn

/*
 * Shows a unit's portrait on the stage by replaying one layout animation, with an effect centred
 * in each of two holder panels. `showBigheroByid` fills the layout, starts it and makes the node
 * visible; the layout's own "hide" frame event makes it invisible again. That visibility is also
 * the mark of a showing in progress. `warm` loads pictures ahead, by the same paths that a showing
 * uses.
 */
#include "battle/stage/UIBigMove.h"

#include "engine/render/Textures.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Image.h"
#include "screens/LayoutLoading.h"
#include "screens/SpreadWork.h"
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
    // A second start during a showing would add another pair of effects and restart the animation.
    if (isVisible()) return;
    playEffect("Panel_effect_up", kFrontEffect, timescale);
    playEffect("Panel_effect_down", kBackEffect, timescale);
    m_layout->get<Image>("Image_hero_icon").setPicture(pictureOf(portrait));
    m_layout->setTimeScale(timescale);
    m_layout->play("animation0");
    setVisible(true);
}

// Reading a portrait's file costs a frame a good part of its budget, so they are read one a frame.
void UIBigMove::warm(std::vector<int> portraits) {
    m_warm.clear();
    // Taken before the vector is moved into the callback, which leaves `portraits` empty.
    const size_t count = portraits.size();
    g_loadingFunc(*this,
                  {.count = count,
                   .onSlice = [this, portraits = std::move(portraits), round = ++m_warmings](size_t begin, size_t end) {
                       // Each call takes the next number: once a second call has raised
                       // `m_warmings` to 2, slices that captured 1 add nothing to the list which
                       // that call cleared.
                       if (round != m_warmings) return;
                       for (size_t i = begin; i < end; ++i)
                           m_warm.push_back(Textures::current().warm(pictureOf(portraits[i])));
                   }});
}

void UIBigMove::playEffect(std::string_view holderName, int effectId, float timescale) {
    GameEffect::createEffect(EffectKind::uieffect, effectId, {.animation = "animation"})
        .centerIn(m_layout->get(holderName))
        .setTimeScale(timescale);
}

}  // namespace tarn

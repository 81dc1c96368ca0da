/*
 * Subscribes to accepted touches on construction and plays a small effect at each point once the
 * player has been known.
 */
#include "widgets/TouchEffect.h"

#include "base/Random.h"
#include "cache/PlayerRecord.h"
#include "screens/DlgManager.h"
#include "screens/effects/GameEffect.h"

namespace tarn {
namespace {

constexpr int kSparkleEffect = 23;
constexpr float kSparkleScale = 0.5f;

}  // namespace

TouchEffect::TouchEffect() : m_touches(g_manager().touchAccepted.connect([this](Vec2 point) { sparkleAt(point); })) {}

void TouchEffect::sparkleAt(Vec2 point) {
    // Stays true once set, so sparkles go on even if the player record becomes unknown again.
    m_hasEnteredGame = m_hasEnteredGame || g_player.known();
    if (!m_hasEnteredGame) return;

    Node& layer = g_manager().layer(Layer::_touchLayer);
    GameEffect& sparkle = GameEffect::createEffect(EffectKind::uieffect, kSparkleEffect, {.animation = "animation"});
    // The touch point is converted to the layer's own coordinates before the effect is placed.
    sparkle.addTo(layer, layer.toLocal(point));
    sparkle.setScale(kSparkleScale);
    sparkle.setRotation(static_cast<float>(Random::current().between(0, 360)));
}

}  // namespace tarn

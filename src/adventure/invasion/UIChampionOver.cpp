// The end of an invasion run: the final layer's reward has been claimed, and the road waits for the reset.
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/adventure.h"

namespace tarn {
namespace {
constexpr int kCelebration = 59;
constexpr TextId kConfirm{73};

class UIChampionOver final : public Screen<route::UIChampionOver> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { close(); }, {.text = kConfirm});
        AudioUtils::playEffect("ui_getgoodsmall");
        GameEffect::createEffect(EffectKind::uieffect, kCelebration, {.animation = "animation_1"})
            .centerIn(widget("Panel_effect"));
    }
};

const RegisterScreen<UIChampionOver> registration;

}  // namespace
}  // namespace tarn

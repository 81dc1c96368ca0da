// A power that rose: the old number and the gain, which fade by themselves.
#include "engine/layout/Layout.h"
#include "engine/widgets/DigitLabel.h"
#include "heroes/rules/Roster.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {
constexpr int kPowerGlow = 16;

// Opens with an old and a new power, plays one timeline and closes when that reports its end.
class UIFightUp final : public Screen<route::UIFightUp> {
    void onInit() override {
        needPlayUIAction = false;
        createNode();
        const auto rise = powerGain(args().oldPower, args().newPower);
        // Without a gain the popup closes before any glow, timeline or sound starts.
        if (!rise) {
            close();
            return;
        }
        auto& power = widget<DigitLabel>("AtlasLabel_num");
        power.setText(std::to_string(args().oldPower));
        const std::string gain = fmt::format("+{}", *rise);
        widget<DigitLabel>("AtlasLabel_addNum").setText(gain);
        widget<DigitLabel>("AtlasLabel_addNum_0").setText(gain);
        Node& group = widget("Panel_add");
        // The gain moves right by the old number's width divided by 1.2, so a number 120 wide
        // shifts it by 100. The width is read after the text is set, or it would not be that of
        // this number.
        group.setPositionX(group.position().x + power.size().width / 1.2f);
        // Behind the power's icon, for as long as the popup shows.
        Node& holder = widget("Panel_effect_fight");
        // The glow loops forever and doesn't remove itself, so the handle is kept for taking it
        // off at the end of the fade.
        m_glow = GameEffect::createEffect(EffectKind::uieffect, kPowerGlow,
                                          {.animation = "animation", .loop = Loop::Forever, .isRemove = false})
                     .addTo(holder, holder.size().at(kAnchorCenter), -1);
        layout().play("show_fight");
        AudioUtils::playEffect("ui_herolevelup");
    }

    void actionsCallBackEventBase(std::string_view event) override {
        if (event != "fade_end") return;
        if (m_glow) m_glow->removeFromParent();
        g_realease_heroup_uieffect();
        close();
    }

    Handle<GameEffect> m_glow;
};

const RegisterScreen<UIFightUp> registration;
}  // namespace
}  // namespace tarn

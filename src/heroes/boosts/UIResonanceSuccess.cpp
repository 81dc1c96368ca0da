// A hero has taken its place in the tower: its level before and the level it borrows.
#include "base/Format.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Label.h"
#include "heroes/HeroId.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/heroes.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr TextId kLevel{361};
constexpr TextId kCappedAt{1481};
constexpr TextId kShared{1482};
constexpr int kPlacedEffect = 79;

// Everything is drawn once from the route's arguments. The hero is looked up only for its table
// row and its icon; the levels in the texts come from the arguments and that row.
class UIResonanceSuccess final : public Screen<route::UIResonanceSuccess> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const hero::Hero& hero = heroOf(HeroId{args().heroId});
        const int maxLv = g_tab<TAB_Hero>(hero.configid())->Maxlv;
        widget<Label>("Text_fight_now").setText(formatText(g_getStrById(kLevel), args().baseherolv));
        // The borrowed level stops at the hero's own maximum. With `rsMaxLv` 240 and a maximum of
        // 200 this reads 200, while the shared level below still reads 240.
        widget<Label>("Text_fight_next").setText(formatText(g_getStrById(kLevel), std::min(args().rsMaxLv, maxLv)));
        // The note on the cap shows only when the cap really cuts something; at equal levels it
        // stays hidden, though its text is set either way.
        widget("Text_nowlv_up").setVisible(args().rsMaxLv > maxLv);
        widget<Label>("Text_nowlv_up").setText(formatText(g_getStrById(kCappedAt), maxLv));
        widget<Label>("Text_share").setText(formatText(g_getStrById(kShared), args().rsMaxLv));
        showIcon(widget("Panel_hero"), iconOf(hero));
        Node& holder = widget("Panel_advup_effect");
        GameEffect::createEffect(EffectKind::uieffect, kPlacedEffect, {.animation = "animation_1", .isRemove = false})
            .addTo(holder, holder.size().at(kAnchorCenter), -1);
    }
};

const RegisterScreen<UIResonanceSuccess> registration;
}  // namespace
}  // namespace tarn

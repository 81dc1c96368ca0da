// The title that a won challenge of a temple seat has brought, with its bonuses, the way to wear it and the battle's
// statistics.
#include "adventure/temple/TempleLooks.h"
#include "data/tables/AvatarTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/adventure.h"
#include "screens/routes/battle.h"
#include "screens/routes/home.h"

namespace tarn {
namespace {
// The one appearance type this screen draws; with another type, or no award data, the picture,
// name and bonuses are not set.
constexpr uint32_t kTitle = 3;
constexpr int kCelebration = 6;
constexpr TextId kConfirm{73};
constexpr TextId kWear{5064};
constexpr TextId kStatistics{5065};

// All the content comes from the route's arguments and is drawn once in `onInit`. The buttons only
// close the screen or open others, so no message is handled here.
class UITempleReward final : public Screen<route::UITempleReward> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { close(); }, {.text = kConfirm});
        // Opens the appearance screen directly on its title page. The callback does not close this
        // screen.
        addTouchEventListenerWithType(
            "Button_go",
            [] { g_openDlgWithName(route::UISpaceFigure, {.selectPage = route::AppearancePage::Title}, Layer::_view); },
            {.text = kWear});
        // The statistics are read from the arguments at the tap, through `this`, and not copied
        // into the callback.
        addTouchEventListenerWithType(
            "Button_data", [this] { g_openDlgWithName(route::UIFightData, args().statistics); }, {.text = kStatistics});
        auto& list = widget<ListView>("ListView_bonus");
        // Emptied before the award is examined, so an award that is not a title leaves no sample
        // lines of the layout behind.
        list.removeAllItems();
        const Widget& lineModel = widget("Panel_bonus");
        // The presence test has to come first, as the type is read through `data`.
        if (args().data && args().data->appearancetype() == kTitle) {
            const int id = static_cast<int>(args().data->configid());
            // The picture needs only the id, so it is requested even when the title table has no
            // row for it; the name and the bonuses do need the row.
            showTitlePicture(widget<Image>("Image_title"), id);
            if (const auto title = g_tab<TAB_RoleTitle>(id)) {
                widget<Label>("Text_title").setText(title->s_Name);
                for (const AttributeValue& bonus : title->u_AddAttribute) {
                    Widget& line = list.addClone(lineModel);
                    line.setVisible(true);
                    line.get<Image>("Image_attribute").setPicture(attributePicture(bonus.id));
                    line.get<Label>("Text_attribute").setText(titleBonusText(bonus));
                }
            }
        }
        // Outside the title branch: the celebration plays whatever the award turned out to be.
        GameEffect::createEffect(EffectKind::uieffect, kCelebration, {.animation = "animation_1"})
            .centerIn(widget("Panel_effect"));
    }
};

const RegisterScreen<UITempleReward> registration;

}  // namespace
}  // namespace tarn

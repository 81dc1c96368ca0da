// Asked when a chaos challenge finds none at hand: what one more costs and how many the day gives, leading to the
// purchase.
#include "base/Format.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/island.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
constexpr TextId kCostOfOne{1289};
constexpr TextId kDayGives{1290};
constexpr TextId kConfirm{9563};
constexpr int kDiamond = 8002;

class UIChaosTips final : public Screen<route::UIChaosTips> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { confirm(); }, {.text = kConfirm});
        g_createRichLabelByCopy(widget<Label>("Text_des"), formatText(g_getStrById(kCostOfOne), kDiamond, args().cost));
        widget<Label>("Text_tips").setText(formatText(g_getStrById(kDayGives), args().freeCount, args().extraCount));
    }

    void confirm() {
        auto onOk = args().onOk;
        close();
        if (onOk) onOk();
    }
};

const RegisterScreen<UIChaosTips> registration;

}  // namespace
}  // namespace tarn

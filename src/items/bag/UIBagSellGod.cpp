// The divine tab's bulk sale. Its boxes can be ticked, but its equipment cannot be sold yet, and it says so.
#include "base/Format.h"
#include "engine/widgets/CheckBox.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/items.h"

namespace tarn {
namespace {
constexpr TextId kNothingToSell{747};
constexpr TextId kSell{60};
constexpr TextId kCancel{74};

class UIBagSellGod final : public Screen<route::UIBagSellGod> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_cancel", [this] { close(); }, {.text = kCancel});
        addTouchEventListenerWithType("Button_sell", [] { g_showTipsById(kNothingToSell); }, {.text = kSell});
    }
};

const RegisterScreen<UIBagSellGod> registration;
}  // namespace
}  // namespace tarn

// The summon hall's help: how its pools and the points box work. Its texts are the layout's.
#include "data/Texts.h"
#include "data/tables/SummonTables.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/summon.h"

namespace tarn {
namespace {
constexpr TextId kNotOpenYet{161};
constexpr TextId kLook{4405};

class UICallTips final : public Screen<route::UICallTips> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // The pools' lists are not offered here yet.
        for (int pool = 1; pool <= TAB_WildCatchShow::kPoolCount; ++pool) {
            addTouchEventListenerWithType(fmt::format("Button_look_{}", pool), [] { g_showTipsById(kNotOpenYet); },
                                          {.text = kLook});
        }
    }
};

const RegisterScreen<UICallTips> registration;
}  // namespace
}  // namespace tarn

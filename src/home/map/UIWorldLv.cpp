// The server's world level. Until the zone list has told it, the layout's placeholder stands.
#include "cache/PlayerRecord.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/routes/idle.h"

namespace tarn {
namespace {

class UIWorldLv final : public Screen<route::UIWorldLv> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        // The zone list reports levels from 1; 0 is the record's state before it came.
        if (g_player.worldLv > 0) widget<Label>("Text_world_lv").setText(g_player.worldLv);
    }
};

const RegisterScreen<UIWorldLv> registration;
}  // namespace
}  // namespace tarn

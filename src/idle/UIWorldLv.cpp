// The world level: how far the servers' strongest players have come, which raises the idle rates of those behind.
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
        widget<Label>("Text_world_lv").setText(std::to_string(g_player.worldLv));
    }
};
const RegisterScreen<UIWorldLv> registration;

}  // namespace
}  // namespace tarn

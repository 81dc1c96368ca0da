// The choice between the easy and the hard final layer of the invasion; the map reloads the grid on the reply.
#include "net/NetWorkManager.h"
#include "proto/planewar.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"

namespace tarn {
namespace {
constexpr int kEasyLayer = 3;
constexpr int kHardLayer = 4;
constexpr TextId kEnter{5025};

class UIChampionDifficulty final : public Screen<route::UIChampionDifficulty> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_easy", [this] { choose(kEasyLayer); }, {.text = kEnter});
        addTouchEventListenerWithType("Button_hard", [this] { choose(kHardLayer); }, {.text = kEnter});
    }

    void choose(int layer) {
        planewar::MSG_PLANEWAR_NEXTLAYER_REQ request;
        request.set_layer(static_cast<uint32_t>(layer));
        NetWorkManager::sendMsg(request);
        close();
    }
};

const RegisterScreen<UIChampionDifficulty> registration;

}  // namespace
}  // namespace tarn

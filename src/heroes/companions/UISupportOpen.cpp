// The end of the story of her joining: a tap asks for her, and for the companions again.
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Tutorial.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {

class UISupportOpen final : public Screen<route::UISupportOpen> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { startLearn(); });
    }

    void startLearn() {
        close();
        // Her record arrives in the push before this reply, and the list after it fills the rest.
        NetWorkManager::sendMsg(msg::MSGID_HEARTEN_OPEN_REQ);
        NetWorkManager::sendMsg(msg::MSGID_HEARTEN_LIST_REQ);
        Tutorial::current().g_checkNeedGuildTask();
    }
};

const RegisterScreen<UISupportOpen> registration;

}  // namespace
}  // namespace tarn

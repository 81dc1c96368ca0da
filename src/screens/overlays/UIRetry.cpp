// Says what went wrong with the network and offers to try again.
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/routes/framework.h"

namespace tarn {
namespace {

class UIRetry final : public Screen<route::UIRetry> {
    void onInit() override {
        createNode();
        widget<Label>("Text_des").setText(args().text);
        addTouchEventListenerWithType("Button_retry", [this] {
            close();
            if (args().retry) args().retry();
        });
    }

    void onReopen(const Args& newer) override {
        setArgs(newer);
        widget<Label>("Text_des").setText(newer.text);
    }
};

const RegisterScreen<UIRetry> registration;
}  // namespace
}  // namespace tarn

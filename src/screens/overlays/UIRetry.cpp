// Says what went wrong with the network and offers to try again.
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/routes/framework.h"

namespace tarn {
namespace {
constexpr TextId kRetry{3006};

class UIRetry final : public Screen<route::UIRetry> {
    void onInit() override {
        createNode();
        widget<Label>("Text_des").setText(args().text);
        const auto retry = [this] {
            close();
            if (args().retry) args().retry();
        };
        addTouchEventListenerWithType("Button_retry", retry, {.text = kRetry});
    }

    void onReopen(const Args& newer) override {
        setArgs(newer);
        widget<Label>("Text_des").setText(newer.text);
    }
};

const RegisterScreen<UIRetry> registration;
}  // namespace
}  // namespace tarn

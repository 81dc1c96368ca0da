// The plain confirm dialog of the guild and friend screens.
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/Tutorial.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {
// Shows a question with a confirm and a cancel choice and runs the caller's matching callback once
// the dialog has closed. A tap on the panel counts as cancel.
constexpr TextId kConfirm{73};
constexpr TextId kCancel{74};

class UISureAgainCommon final : public Screen<route::UISureAgainCommon> {
    void onInit() override {
        createNode();
        if (g_IsInGuide()) {
            needPlayUIAction = false;
            action_over = true;
        }
        widget<Label>("Text_des").setText(args().text);
        addTouchEventListenerWithType("Panel_touch", [this] { closeAndRun(args().onCancel); });
        addTouchEventListenerWithType("Button_cancel", [this] { closeAndRun(args().onCancel); }, {.text = kCancel});
        addTouchEventListenerWithType("Button_sure", [this] { closeAndRun(args().onOk); }, {.text = kConfirm});
    }

    // The handlers read args() when tapped, so replacing the args is enough to switch the
    // callbacks. The text was copied into the label and has to be set again.
    void onReopen(const Args& newer) override {
        setArgs(newer);
        widget<Label>("Text_des").setText(newer.text);
    }

    void closeAndRun(const std::function<void()>& action) {
        close();
        // A choice without a callback just closes the dialog.
        if (action) action();
    }
};

const RegisterScreen<UISureAgainCommon> registration;
}  // namespace
}  // namespace tarn

// The redeem code: a gift code sent to the server, which checks it; what it gives shows wherever the player is.
#include "data/Texts.h"
#include "engine/widgets/EditBox.h"
#include "proto/activity.pb.h"
#include "screens/InputFields.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/home.h"

namespace tarn {
namespace {
constexpr TextId kTypeACode{4326};
constexpr int kCodeLength = 16;

class UISpaceCode final : public Screen<route::UISpaceCode> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_sure", [this] { redeem(); }, {.text = TextId{4382}});
        g_replaceInputFiled(
            widget<EditBox>("TextField_code"),
            {.fontColor = kFieldInk, .maxLngth = kCodeLength, .initText = std::string(g_getStrById(kTypeACode))});
    }

    void redeem() {
        const std::string& code = widget<EditBox>("TextField_code").text();
        if (code.empty()) return g_showListTips({.text = std::string(g_getStrById(kTypeACode))});
        activity::MSG_ACTIVITY_GETCDK_REQ request;
        request.set_cdk(code);
        sendOnce(request, [self = whileOpen(*this)](const activity::MSG_ACTIVITY_GETCDK_RESP&) {
            // Refused or not, the code is spent from the field.
            if (self) self->widget<EditBox>("TextField_code").setText("");
        });
    }
};

const RegisterScreen<UISpaceCode> registration;
}  // namespace
}  // namespace tarn

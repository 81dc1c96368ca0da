// The splash screen: it fades in, and then asks the version check service how to go on.
#include "engine/actions/Action.h"
#include "login/startup/UpdateTexts.h"
#include "login/startup/VersionCheck.h"
#include "screens/Screen.h"
#include "screens/routes/framework.h"
#include "screens/routes/login.h"

namespace tarn {
namespace {
constexpr float kFadeInSeconds = 1;

class Logo final : public Screen<route::Logo> {
    void onInit() override {
        createNode().setOpacity(0);
        root().runAction(act::sequence(act::fadeIn(kFadeInSeconds), act::call([this] { checkVersion(); })));
    }

    void checkVersion() {
        keep(VersionCheck::current().g_getUpdateResHttpInfo([this](bool answered) {
            if (answered) {
                // The preparation screen lies on a lower layer, with the same picture.
                if (g_openDlgWithName(route::UILoadResouse, {}, Layer::_bg)) setVisible(false);
            } else {
                g_openDlgWithName(
                    route::UIRetry,
                    {updateText(UpdateText::CheckFailed), [self = Handle<Logo>(*this)] { self->checkVersion(); }},
                    Layer::_tips);
            }
        }));
    }
};

const RegisterScreen<Logo> registration;
}  // namespace
}  // namespace tarn

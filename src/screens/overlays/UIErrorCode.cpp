// Shows a developer an error over the running game, until it is tapped away.
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/routes/framework.h"
#include "screens/text/FontFiles.h"

namespace tarn {
namespace {

class UIErrorCode final : public Screen<route::UIErrorCode> {
    void onInit() override {
        createNode("ccs/TouchLayer.xml");
        Widget& panel = addTouchEventListenerWithType("Panel_root", [this] { close(); });
        auto& label = panel.add<Label>(args().text,
                                       TextStyle{.font = std::string(kTitleFont), .size = 22, .color = {255, 96, 96}});
        label.setName("Text_des");
        label.setAnchor({});
        label.setTextArea({640, 0});
        label.setPosition({40, 300});
    }
};

const RegisterScreen<UIErrorCode> registration;
}  // namespace
}  // namespace tarn

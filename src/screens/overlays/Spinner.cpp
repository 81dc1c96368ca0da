/*
 * Puts one panel with a turning wheel on the tips layer and takes it away again. Showing, removing
 * and asking all go through spinner(), which searches the layer's children by name.
 */
#include "screens/overlays/Spinner.h"

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Panel.h"
#include "screens/DlgManager.h"

namespace tarn {
namespace {
constexpr std::string_view kName = "Panel_spinner";

/// The scene is the only record of it, so a cleared layer leaves nothing stale behind.
Handle<Node> spinner() {
    for (Node* child : g_manager().layer(Layer::_tips).children()) {
        if (child->name() == kName) return *child;
    }
    return {};
}
}  // namespace

void g_createLoadingImg() {
    if (spinner()) return;
    Node& layer = g_manager().layer(Layer::_tips);
    auto& dimmer = layer.add<Panel>(layer.size());
    // The lookup rests on this name alone; without it a second call would add another panel and
    // removal would find none.
    dimmer.setName(kName);
    dimmer.setBackgroundColor(kBlack.withAlpha(80));
    dimmer.setTouchEnabled(true);
    auto& wheel = dimmer.add<Sprite>("res/icon/UIMain/loading.png");
    wheel.setPosition(layer.size().center());
    // The turn is relative, so each repeat goes on from where the last one stopped.
    wheel.runAction(act::rotateBy(0.3f, -70).forever());
}

void g_removeLoadingImg() {
    spinner().removeFromParent();
}

bool isSpinnerShown() {
    return static_cast<bool>(spinner());
}

}  // namespace tarn

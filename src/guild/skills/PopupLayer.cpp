/*
 * Finds the layer whose node is the screen's parent, raised to the window layer if lower; without
 * a match the window layer is the answer.
 */
#include "guild/skills/PopupLayer.h"

#include <algorithm>

#include "screens/DlgManager.h"
#include "screens/UIBase.h"

namespace tarn {

Layer popupLayerOver(const UIBase& screen) {
    const Handle<Node> parent = screen.parent();
    for (const Layer layer : DlgManager::kLayers) {
        if (parent && &*parent == &g_manager().layer(layer)) return std::max(layer, Layer::_window);
    }
    return Layer::_window;
}

}  // namespace tarn

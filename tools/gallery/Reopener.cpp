/*
 * Records the arguments, layer and z-order of an open screen, so that open() can build it anew
 * from them and close() can remove whatever was not among the other screens at construction.
 */
#include "tools/gallery/Reopener.h"

#include "screens/DlgManager.h"

namespace tarn {

Reopener::Reopener(std::string_view className) : m_class(ScreenClass::find(className)) {
    for (UIBase* screen : g_manager().screens()) {
        if (screen->className() != className) {
            m_others.emplace_back(*screen);
            continue;
        }
        // With several matches the last in the manager's list wins, since each overwrites the one
        // before.
        m_args = m_class->copyArgs(*screen);
        m_localZ = screen->localZ();
        for (const Layer layer : DlgManager::kLayers) {
            if (screen->parent().is(g_manager().layer(layer))) m_layer = layer;
        }
    }
    if (!m_args) fail("{} is not open", className);
}

void Reopener::open() {
    UIBase& screen = m_class->make(m_args.get());
    if (!screen.isClosed()) g_manager().openNew(screen, m_layer, m_localZ);
}

void Reopener::close() {
    for (UIBase* screen : g_manager().screens()) {
        const auto isIt = [screen](const Handle<UIBase>& other) { return other.is(*screen); };
        if (std::ranges::none_of(m_others, isIt)) screen->removeFromParent();
    }
}

}  // namespace tarn

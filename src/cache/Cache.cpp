/*
 * Passes messages to a cache, emits `changed` when it reports a change, and makes its timer node
 * on first use.
 */
#include "cache/Cache.h"

#include "screens/DlgManager.h"

namespace tarn {

AnyCache::~AnyCache() {
    // The layer is the node's parent, so the node would otherwise stay there after the cache is
    // gone.
    m_timers.removeFromParent();
}

void AnyCache::receive(const Inbound& message) {
    if (onMessage(message)) changed.emit();
}

Node& AnyCache::timers() {
    if (!m_timers) m_timers = g_manager().layer(Layer::_touchLayer).add<Node>();
    return *m_timers;
}

}  // namespace tarn

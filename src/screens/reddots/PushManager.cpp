/*
 * Walks the enrolled markers and calls refresh on them. push walks at once and opens a window;
 * requests within it only set m_askedAgain, which leads to one walk when the window closes.
 * refreshAll goes to handlerImages directly, past the window.
 */
#include "screens/reddots/PushManager.h"

#include "runtime/Resources.h"
#include "screens/Navigation.h"
#include "screens/reddots/RedDotMarker.h"

namespace tarn {
namespace {
constexpr float kWindowSeconds = 1;
}

void PushManager::push(std::string_view onlyOfClass) {
    if (g_is_ios_check()) return;
    PushManager& self = current();
    if (std::exchange(self.m_windowOpen, true)) {
        self.m_askedAgain = true;
        return;
    }
    self.handlerImages(onlyOfClass);
    g_delay(kWindowSeconds, [&self] {
        self.m_windowOpen = false;
        // Covers all classes, since the merged requests may have named different ones. This walk
        // opens no new window.
        if (std::exchange(self.m_askedAgain, false)) self.handlerImages({});
    });
}

void PushManager::refreshAll() {
    if (available() && !g_is_ios_check()) current().handlerImages({});
}

void PushManager::enrol(RedDotMarker& marker) {
    m_pushImages.emplace_back(marker);
}

void PushManager::handlerImages(std::string_view onlyOfClass) {
    std::erase_if(m_pushImages, [](const Handle<RedDotMarker>& marker) { return !marker || !marker->hasParent(); });
    // Over a copy: a predicate may add markers.
    for (const Handle<RedDotMarker>& marker : std::vector(m_pushImages)) {
        if (onlyOfClass.empty() || marker->root() == onlyOfClass) guarded([&] { marker->refresh(); });
    }
}

}  // namespace tarn

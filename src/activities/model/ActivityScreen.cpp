/*
 * Keeps the screen registered as an activity observer from onEnter until onExit.
 */
#include "activities/model/ActivityScreen.h"

#include "activities/model/ActivityCache.h"

namespace tarn {

void ActivityScreen::onEnter() {
    m_observing = ActivityCache::observe(*this);
}

void ActivityScreen::onExit() {
    m_observing = {};
}

}  // namespace tarn

// Results that come faster than the player looks at them, such as a second summon answered while the first one's
// cards still turn: each waits for the screen that shows the one before it to close, so that every one is seen once.
#pragma once

#include <functional>

#include "screens/Route.h"

namespace tarn {

/// Runs `open` at once when no screen of the route is open and nothing waits for it; else once those before it have
/// been shown and closed, one at a time, in the order they came. What still waits is dropped when a layer is emptied.
void g_openInTurn(const RouteName& route, std::function<void()> open);

}  // namespace tarn

// The step from the start-up screens to the game server.
#pragma once

namespace tarn {

/// Empties the caches, loads the device's settings and connects, under the spinner. The login screen follows.
void connectToGame();

}  // namespace tarn

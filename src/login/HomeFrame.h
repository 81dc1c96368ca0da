// The five screens that a player finds on entering the game.
#pragma once

namespace tarn {

void openHomeFrame();

}  // namespace tarn

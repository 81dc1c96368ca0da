// How fast battles are played, and the player's stored choice of it.
#pragma once

namespace tarn {

/// The button offers Normal and Fast.
enum class PlaySpeed { Normal = 1, Brisk = 2, Fast = 3 };

/// The factor of animation rates.
constexpr double playSpeedScale(PlaySpeed speed) {
    return speed == PlaySpeed::Fast ? 1.5 : speed == PlaySpeed::Brisk ? 1.2 : 1.0;
}

/// The logged-in player's choice on this device; Normal when there is none.
PlaySpeed savedPlaySpeed();
void savePlaySpeed(PlaySpeed speed);

}  // namespace tarn

// Which way a unit looks.
#pragma once

namespace tarn {

/// The own side stands on the left and faces right; the enemy's figures are mirrored.
enum class Facing { Right = 1, Left = -1 };

constexpr float signOf(Facing facing) {
    return static_cast<float>(facing);
}
constexpr Facing opposite(Facing facing) {
    return facing == Facing::Right ? Facing::Left : Facing::Right;
}

}  // namespace tarn

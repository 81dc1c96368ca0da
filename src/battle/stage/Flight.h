// How projectiles fly.
#pragma once

#include "battle/stage/Facing.h"
#include "engine/actions/Action.h"

namespace tarn {

/// At normal speed, whatever the distance.
inline constexpr float kFlightSeconds = 0.2f;

/// The rotation that lays an orb along the line between two points.
float orbRotation(Vec2 from, Vec2 to);
/// Both are for an orb that stands at `from`.
Action flyStraight(Node& orb, Vec2 from, Vec2 to, float seconds);
Action flyInArc(Vec2 from, Vec2 to, Facing facing, float seconds);

}  // namespace tarn

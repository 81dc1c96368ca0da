/*
 * Computes an orb's tilt and builds its straight or curved movement.
 */
#include "battle/stage/Flight.h"

#include "engine/scene/Node.h"

namespace tarn {

float orbRotation(Vec2 from, Vec2 to) {
    // Measures from the left point to the right one, whichever way the orb flies.
    return from.x <= to.x ? -getAngleByPos(from, to) : -getAngleByPos(to, from);
}

Action flyStraight(Node& orb, Vec2 from, Vec2 to, float seconds) {
    orb.setRotation(orbRotation(from, to));
    return act::moveBy(seconds, to - from);
}

Action flyInArc(Vec2 from, Vec2 to, Facing facing, float seconds) {
    constexpr float kBulge = 0.375f;
    // From (0, 0) to (80, 40) with sign 1, the middle control point is (40, 20) + (30, 15) = (70,
    // 35).
    const Vec2 span{std::abs(to.x - from.x) * signOf(facing), std::abs(to.y - from.y)};
    return act::bezierTo(seconds, from, (from + to) / 2 + span * kBulge, to);
}

}  // namespace tarn

/*
 * Keeps a list of circles and draws each as a fan of triangles around its centre, in the order
 * they were added.
 */
#include "engine/scene/Shapes.h"

#include "engine/render/DrawList.h"

namespace tarn {
namespace {
constexpr int kCircleSegments = 64;

void drawDisc(DrawList& list, Vec2 center, float radius, const DrawState& state) {
    Vec2 previous = center + Vec2{radius, 0};
    for (int segment = 1; segment <= kCircleSegments; ++segment) {
        // Each step turns 5.625 degrees; the last reaches 360 and closes the disc.
        const float angle = 360 * kRadiansPerDegree * static_cast<float>(segment) / kCircleSegments;
        const Vec2 next = center + Vec2{std::cos(angle), std::sin(angle)} * radius;
        // `std::exchange` hands over the old rim point and stores the new one, so neighbouring
        // triangles share an edge.
        list.addTriangle(nullptr, {center, std::exchange(previous, next), next}, {}, state);
    }
}
}  // namespace

void Shapes::addCircle(Vec2 center, float radius, Color color) {
    m_shapes.push_back({center, radius, color});
}

void Shapes::draw(DrawList& list, const DrawState& state) {
    for (const Shape& shape : m_shapes) drawDisc(list, shape.center, shape.radius, state.tinted(shape.color));
}

}  // namespace tarn

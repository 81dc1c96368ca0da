/*
 * Turns drags and glides into one clamped offset from which the positions of all layers are worked
 * out. A touch runs through press, bgMove and bgTouchEnd, which share m_gesture. Steps that follow
 * the finger go straight to shift, while bounces and glides go through slide, which feeds shift a
 * little at a time.
 */
#include "home/city/CityPan.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/actions/Action.h"
#include "screens/Navigation.h"
#include "screens/routes/framework.h"

namespace tarn {
namespace {
constexpr float kSlide = 30;
constexpr float kSlideSeconds = 0.3f;
/// A slide is a sum of many small steps, and may end a rounding error short of the edge.
constexpr float kEdgeTolerance = 0.01f;
}  // namespace

CityPan::CityPan(Node& scenery) {
    for (size_t i = 0; i < m_layers.size(); ++i) m_layers[i] = scenery.get(fmt::format("Panel_layer_{}", i + 1));
    // The offset starts at 0, so this takes it to -450, halfway along the range.
    shift(-kRange / 2);
}

void CityPan::bgMove(float x) {
    if (isScreenOpen(route::UIGuildTask)) return;
    const float step = x - m_gesture.x;
    // m_gesture.x stays at the press until the dead zone is left, so slow travel adds up and the
    // first step carries all of it.
    if (!m_gesture.pastDeadZone && std::abs(step) < kDeadZone) return;
    m_gesture.pastDeadZone = true;
    m_gesture.x = x;
    if (m_gesture.rebounded || step == 0) return;

    // Dragging right at offset 0 gives inward -30; fitted(30) finds no room, so the city slides 30
    // back.
    const float inward = std::copysign(kSlide, -step);
    if (std::abs(fitted(-inward)) < kEdgeTolerance) {
        m_gesture.rebounded = true;
        slide(inward);
    } else {
        shift(step);
        m_gesture.lastStep = step;
    }
}

void CityPan::bgTouchEnd() {
    const float lastStep = std::exchange(m_gesture, {}).lastStep;
    if (lastStep != 0) slide(std::copysign(kSlide, lastStep));
}

void CityPan::bringIntoView(const Node& node, float left, float right) {
    // A layer moves by the product of the factors up to it for each unit that the nearest one moves.
    float share = 1;
    // For the third layer the share is 1 * 0.9 * 0.7 = 0.63, so a node 63 units outside needs a
    // slide of 100.
    for (size_t i = 0; i < m_layers.size(); ++i) {
        share *= kFactors[i];
        if (!m_layers[i]->isAncestorOf(node)) continue;
        const Rect bounds = node.worldBounds();
        const float past = bounds.x < left ? left - bounds.x : bounds.right() > right ? right - bounds.right() : 0;
        if (past != 0) slide(past / share);
        return;
    }
}

float CityPan::fitted(float step) const {
    // At offset -890 a step of -30 is cut to -10.
    return std::clamp(m_offset + step, -kRange, 0.0f) - m_offset;
}

void CityPan::shift(float step) {
    m_offset += fitted(step);
    float x = m_offset;
    // x carries over from layer to layer, so offset -450 places the first three at -450, -405 and
    // -283.5.
    for (size_t i = 0; i < m_layers.size(); ++i) m_layers[i]->setPositionX(x *= kFactors[i]);
}

void CityPan::slide(float step) {
    // Progress is a running total, so each call shifts only by what was added since the last. As
    // shift clamps again, slides that overlap cannot leave the range.
    runAction(act::tween(kSlideSeconds, [this, distance = fitted(step), done = 0.0f](float progress) mutable {
        shift(distance * (progress - done));
        done = progress;
    }));
}

}  // namespace tarn

/*
 * Moves a battle view by running scale and move actions on a single node, m_view. move() and
 * sharkFight() both stop what is running and put the node back at the rest position for its anchor
 * before they add relative moves, so offsets from an interrupted run do not pile up. joltsOf()
 * turns a shake's table row into the timed offsets that sharkFight() plays.
 */
#include "battle/stage/Camera.h"

#include <cmath>
#include <optional>

#include "data/tables/ShakeTable.h"
#include "engine/actions/Action.h"

namespace tarn {
namespace {

constexpr float kJerkSeconds = 0.01f;
constexpr float kZoomStep = 0.1f;

// The moves add up to -45 - 90 - 25 = -160, which has to stay equal to Camera::kPan.
Action pan() {
    return act::sequence(act::moveBy(0.13f, {-45, 0}), act::moveBy(0.14f, {-90, 0}), act::moveBy(0.13f, {-25, 0}));
}

/// Takes `by` off a positive step and adds it to any other. The horizontal change is turned with the facing too, so on
/// the side that faces left a shake grows with each loop where the other side's dies down.
float changed(float step, float by) {
    return step > 0 ? step - by : step + by;
}

}  // namespace

Action Camera::zoomIn() const {
    return act::sequence(act::scaleTo(kZoomStep, 1.07f), act::scaleTo(kZoomStep, 1.19f), act::scaleTo(kZoomStep, kZoom),
                         act::delay(0.5f));
}

Action Camera::zoomOut() const {
    return act::sequence(act::scaleTo(kZoomStep, 1.18f), act::scaleTo(kZoomStep, 1.05f), act::scaleTo(kZoomStep, 1.f));
}

// Each loop takes NumSpeed off the times, down to 0: 50 ms with a NumSpeed of 20 gives 50, 30, 10,
// 0. Only x is mirrored: with x = 8 and NumX = 2, the second loop moves by 6 facing right and by
// -10 facing left.
std::vector<Jolt> joltsOf(const TAB_ShakeScreen& shake, Facing facing) {
    std::vector<Jolt> jolts;
    for (int loop = 0; loop < shake.NumLoop; ++loop) {
        for (const ShakeStep& step : shake.u_ShakeMode) {
            const int milliseconds = std::max(step.milliseconds - shake.NumSpeed * loop, 0);
            const float sign = signOf(facing);
            jolts.push_back({static_cast<float>(milliseconds) / 1000,
                             {changed(sign * static_cast<float>(step.x), sign * static_cast<float>(shake.NumX * loop)),
                              changed(static_cast<float>(step.y), static_cast<float>(shake.NumY * loop))}});
        }
    }
    return jolts;
}

void Camera::move(CameraMove kind, Vec2 focus) {
    if (kind == CameraMove::None) return;
    m_view->stopAllActions();
    // The anchor goes first, because restPosition() is worked out from it.
    m_view->setAnchor(focus);
    m_view->setPosition(restPosition());
    m_view->runAction(kind == CameraMove::Zoom ? act::sequence(zoomIn(), zoomOut()) : act::sequence(zoomIn(), pan()));
}

void Camera::sharkFight(const TAB_ShakeScreen& shake, Facing facing) {
    m_view->stopAllActions();
    m_view->setPosition(restPosition());
    std::vector<Action> steps;
    for (const auto& [seconds, offset] : joltsOf(shake, facing)) {
        // A jerky step waits its full time and then takes kJerkSeconds more to move, so it lasts
        // slightly longer than a smooth one.
        steps.push_back(m_shake == Shake::Smooth
                            ? act::moveBy(seconds, offset)
                            : act::sequence(act::delay(seconds), act::moveBy(kJerkSeconds, offset)));
    }
    if (!steps.empty()) m_view->runAction(act::sequence(std::move(steps)));
}

void Camera::reset() {
    m_view->stopAllActions();
    m_view->setScale(1);
    m_view->setPosition(restPosition());
}

void Camera::release() {
    if (m_view) m_view->stopAllActions();
}

}  // namespace tarn

#include "battle/stage/Camera.h"

#include <cmath>
#include <optional>

#include "data/tables/ShakeTable.h"
#include "engine/actions/Action.h"

namespace tarn {
namespace {

constexpr float kJerkSeconds = 0.01f;
constexpr float kSettleSeconds = 0.2f;

/// Its steps in the shares of the whole that they take.
Action pan(float by) {
    const float share = by / Camera::kPan;
    return act::sequence(act::moveBy(0.13f, {-45 * share, 0}), act::moveBy(0.14f, {-90 * share, 0}),
                         act::moveBy(0.13f, {-25 * share, 0}));
}

/// Takes `by` off a positive step and adds it to any other. The horizontal change is turned with the facing too, so on
/// the side that faces left a shake grows with each loop where the other side's dies down.
float changed(float step, float by) {
    return step > 0 ? step - by : step + by;
}

}  // namespace

Action Camera::zoomTo(float seconds, float zoom) const {
    return act::tween(seconds, [this, zoom, from = std::optional<float>()](float progress) mutable {
        if (!from) from = m_view->scale().x;
        setZoom(std::lerp(*from, zoom, progress));
    });
}

void Camera::setZoom(float zoom) const {
    m_view->setScale(zoom);
    if (m_slide != 0) m_view->setPosition(restPosition() + Vec2{m_slide * (zoom - 1) / (kZoom - 1), 0});
    if (m_onZoom) m_onZoom(zoom);
}

Action Camera::zoomIn() const {
    return act::sequence(zoomTo(0.1f, 1.07f), zoomTo(0.1f, 1.19f), zoomTo(0.1f, kZoom), act::delay(0.5f));
}

Action Camera::zoomOut() const {
    return act::sequence(zoomTo(0.1f, 1.18f), zoomTo(0.1f, 1.05f), zoomTo(0.1f, 1.f));
}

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

float Camera::panFor(Vec2 focus, std::optional<Span> kept, float wanted) const {
    if (!kept || !m_view->parent()) return wanted;
    // At rest the focus lies where it is in the view; zoomed, the view's point x lies at f + zoom (x - f).
    const float f = focus.x * m_view->width();
    float lowest = -(f + kZoom * (kept->left - f));
    float highest = m_view->parent()->width() - (f + kZoom * (kept->right - f));
    const float room = std::clamp((highest - lowest) / 2, 0.f, kept->room);
    lowest += room;
    highest -= room;
    // Where both ends cannot stay, each loses as much. A pan goes its own way or not at all.
    const float by = lowest > highest ? (lowest + highest) / 2 : std::clamp(wanted, lowest, highest);
    return wanted < 0 ? std::clamp(by, wanted, 0.f) : by;
}

void Camera::move(CameraMove kind, Vec2 focus, std::optional<Span> kept) {
    if (kind == CameraMove::None) return;
    m_view->stopAllActions();
    m_view->setAnchor(focus);
    m_view->setPosition(restPosition());
    m_slide = 0;
    if (kind != CameraMove::Zoom) {
        m_view->runAction(act::sequence(zoomIn(), pan(panFor(focus, kept, kPan))));
        return;
    }
    // A zoom that does not pan still keeps the outer columns in the frame, sliding there as it grows.
    m_slide = panFor(focus, kept, 0);
    m_view->runAction(act::sequence(zoomIn(), zoomOut(), act::call([this] { m_slide = 0; })));
}

void Camera::sharkFight(const TAB_ShakeScreen& shake, Facing facing) {
    m_view->stopAllActions();
    m_slide = 0;
    m_view->setPosition(restPosition());
    std::vector<Action> steps;
    for (const auto& [seconds, offset] : joltsOf(shake, facing)) {
        steps.push_back(m_shake == Shake::Smooth
                            ? act::moveBy(seconds, offset)
                            : act::sequence(act::delay(seconds), act::moveBy(kJerkSeconds, offset)));
    }
    if (!steps.empty()) m_view->runAction(act::sequence(std::move(steps)));
}

bool Camera::isAtRest() const {
    return !m_view->hasActions() && m_view->scale() == Vec2{1, 1} && m_view->position() == restPosition();
}

void Camera::settle() {
    if (m_view->hasActions() || isAtRest()) return;
    m_view->runAction(
        act::spawn(zoomTo(kSettleSeconds, 1.f), act::moveTo(kSettleSeconds, restPosition())).eased(Ease::SineOut));
}

void Camera::reset() {
    m_view->stopAllActions();
    m_slide = 0;
    setZoom(1);
    m_view->setPosition(restPosition());
}

void Camera::release() {
    m_onZoom = nullptr;
    if (m_view) m_view->stopAllActions();
}

}  // namespace tarn

// Zooms, pans and shakes one node. None of it depends on the playback speed.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/stage/Facing.h"
#include "data/tables/SkillTables.h"
#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace tarn {

struct TAB_ShakeScreen;

struct Jolt {
    float seconds;
    Vec2 offset;
};

/// The steps of all its loops, mirrored for a unit that faces left.
std::vector<Jolt> joltsOf(const TAB_ShakeScreen& shake, Facing facing);

class Camera {
public:
    /// Whether a step of a shake waits out its time and then jumps, or takes that time to get there.
    enum class Shake { Jerky, Smooth };

    /// `view` must stand at its parent's origin, and is the camera's from now on.
    Camera(Node& view, Shake shake) : m_view(view), m_shake(shake) {}

    /// What a pan must keep in the frame: the leftmost and rightmost points, in the view's space at rest, and what it
    /// leaves of the frame beside them where the zoom leaves room for that.
    struct Span {
        float left;
        float right;
        float room = 0;
    };
    static constexpr float kZoom = 1.25f;
    static constexpr float kPan = -160;

    /// `focus` is a share of the view's size. The pan goes no further than keeps `kept` within the parent's width, with
    /// its room beside it as far as the zoom allows, and a zoom without a pan slides as far as it takes to keep it
    /// there; where the zoom leaves no room for both ends, they lose as much on each side. A pan never turns back.
    void move(CameraMove kind, Vec2 focus, std::optional<Span> kept = std::nullopt);
    /// How far the view moves sideways, at the full zoom about that focus, for a move that `wanted` to go so far.
    float panFor(Vec2 focus, std::optional<Span> kept, float wanted) const;
    Node& view() const { return *m_view; }
    /// Told each new zoom, as it is set.
    void onZoom(std::function<void(float)> listener) { m_onZoom = std::move(listener); }
    /// A zoom in progress stops where it is.
    void sharkFight(const TAB_ShakeScreen& shake, Facing facing);
    /// Glides back to the plain view, unless it is in the middle of a move.
    void settle();
    /// At the plain view, with no zoom, pan or shake under way.
    bool isAtRest() const;
    void reset();
    /// Stops its moves and forgets its listener, before its owner goes.
    void release();

private:
    Vec2 restPosition() const { return m_view->size().at(m_view->anchor()); }

    Action zoomTo(float seconds, float zoom) const;
    void setZoom(float zoom) const;
    Action zoomIn() const;
    Action zoomOut() const;

    Handle<Node> m_view;
    Shake m_shake;
    std::function<void(float)> m_onZoom;
    /// Where a zoom without a pan slides at its full size; it slides in step with its growth.
    float m_slide = 0;
};

}  // namespace tarn

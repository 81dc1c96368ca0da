// Zooms, pans and shakes one node. None of it depends on the playback speed.
#pragma once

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

    static constexpr float kZoom = 1.25f;
    /// How far the zooms that pan take the view to the left, whichever side casts.
    static constexpr float kPan = -160;

    /// `focus` is a share of the view's size, which it grows about. A zoom ends at the plain size; a zoom that pans
    /// stays grown and moved until the next move or shake.
    void move(CameraMove kind, Vec2 focus);
    Node& view() const { return *m_view; }
    /// Stands the view where it rests for its present focus, keeping its size, and jolts it from there. A zoom in
    /// progress stops where it is.
    void sharkFight(const TAB_ShakeScreen& shake, Facing facing);
    /// Back at the plain view at once, as when a battle is broken off.
    void reset();
    /// Stops its moves, before its owner goes.
    void release();

private:
    Vec2 restPosition() const { return m_view->size().at(m_view->anchor()); }

    Action zoomIn() const;
    Action zoomOut() const;

    Handle<Node> m_view;
    Shake m_shake;
};

}  // namespace tarn

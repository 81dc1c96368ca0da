// Zooms, pans and shakes one node. None of it depends on the playback speed.
#pragma once

#include <optional>
#include <vector>

#include "battle/stage/Facing.h"
#include "data/tables/SkillTables.h"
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

    /// What a pan must keep in the frame: the leftmost and rightmost points, in the view's space at rest.
    struct Span {
        float left;
        float right;
    };
    static constexpr float kZoom = 1.25f;
    static constexpr float kPan = -160;

    /// `focus` is a share of the view's size. The pan goes no further than keeps `kept` within the parent's width;
    /// where it cannot keep both ends, it keeps the end that it moves towards. It never turns back.
    void move(CameraMove kind, Vec2 focus, std::optional<Span> kept = std::nullopt);
    /// How far the pan goes, of `kPan`, about that focus.
    float panFor(Vec2 focus, std::optional<Span> kept) const;
    Node& view() const { return *m_view; }
    /// Its zoom now.
    float zoom() const { return m_view->scale().x; }
    /// A zoom in progress stops where it is.
    void sharkFight(const TAB_ShakeScreen& shake, Facing facing);
    /// Glides back to the plain view, unless it is in the middle of a move.
    void settle();
    void reset();

private:
    Vec2 restPosition() const { return m_view->size().at(m_view->anchor()); }

    Handle<Node> m_view;
    Shake m_shake;
};

}  // namespace tarn

// Pans the city's six layers under a finger: the farther a layer, the less it moves.
#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace tarn {

/// All layers follow from one offset, that of the nearest, so they reach their edges together.
class CityPan final : public Node {
public:
    /// The offset runs from 0, at the city's left edge, down to `-kRange`.
    static constexpr float kRange = 900;
    /// How far a finger travels before the city follows it.
    static constexpr float kDeadZone = 10;
    /// From the nearest layer on: the share of the movement of the one before.
    static constexpr std::array kFactors{1.0f, 0.9f, 0.7f, 0.5f, 0.3f, 0.2f};

    /// Finds "Panel_layer_1" to "Panel_layer_6" in `scenery`, and shows the middle of the city.
    explicit CityPan(Node& scenery);

    /// Begins a touch, forgetting any before it.
    void press(float x) { m_gesture = {.x = x}; }
    /// A push against an edge bounces back once, and the rest of that touch is ignored.
    void bgMove(float x);
    /// Glides on a little in the direction of the last step.
    void bgTouchEnd();
    /// Glides, as far as the edges allow, until `node` of one of the layers lies within `left` to `right` of the
    /// window; the tutorial's mask, which stops a finger from panning, points at buildings so.
    void bringIntoView(const Node& node, float left, float right);

private:
    struct Gesture {
        float x = 0;
        bool pastDeadZone = false;
        bool rebounded = false;
        float lastStep = 0;
    };

    /// As much of a step as there is room for.
    float fitted(float step) const;
    void shift(float step);
    void slide(float step);

    std::array<Handle<Node>, kFactors.size()> m_layers;
    float m_offset = 0;
    Gesture m_gesture;
};

}  // namespace tarn

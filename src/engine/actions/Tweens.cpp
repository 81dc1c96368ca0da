// The actions that change a node, and those that happen at an instant.
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionStep.h"
#include "engine/scene/Node.h"

namespace tarn {
namespace {

/// `begin(node)` reads the starting value when the tween starts; `apply(node, start, progress)` runs each frame.
template <class Begin, class Apply>
class Tween final : public ActionStep {
public:
    Tween(float seconds, Begin begin, Apply apply)
        : m_seconds(seconds > 0 ? seconds : 0),
          m_lastFrameEnds(m_seconds - kRoundingSlack),
          m_begin(std::move(begin)),
          m_apply(std::move(apply)) {}

    float advance(Node& node, float dt, const bool&) override {
        // The frames between the first and the last, which are nearly all, take no call.
        if (!m_steady || !(m_elapsed + dt < m_lastFrameEnds)) return advanceRarely(node, dt);
        m_elapsed += dt;
        m_apply(node, m_start, m_elapsed / m_seconds);
        return kRunning;
    }
    float duration() const override { return m_seconds; }
    void setEase(Ease curve) override {
        m_curve = curve;
        m_steady = m_started && m_curve == Ease::Linear;
    }

private:
    /// Frames that add up to the duration on paper must end the tween in floats too.
    static constexpr float kRoundingSlack = 1e-5f;

    [[gnu::noinline]] float advanceRarely(Node& node, float dt) {
        if (!m_started) m_start = m_begin(node);
        m_elapsed += dt;
        m_started = m_elapsed < m_lastFrameEnds;
        m_steady = m_started && m_curve == Ease::Linear;
        if (m_started) {
            const float t = m_elapsed / m_seconds;
            m_apply(node, m_start, m_curve == Ease::Linear ? t : ease(m_curve, t));
            return kRunning;
        }
        m_apply(node, m_start, 1.0f);
        return std::max(std::exchange(m_elapsed, 0.0f) - m_seconds, 0.0f);
    }

    float m_seconds;
    float m_lastFrameEnds;  ///< a frame whose end comes later ends the tween
    float m_elapsed = 0;
    Ease m_curve = Ease::Linear;
    bool m_started = false;
    bool m_steady = false;  ///< started, and linear, so that the frames in between are plain
    std::invoke_result_t<Begin, Node&> m_start{};
    [[no_unique_address]] Begin m_begin;
    [[no_unique_address]] Apply m_apply;
};

template <class Begin, class Apply>
Action makeTween(float seconds, Begin begin, Apply apply) {
    return Action(std::make_unique<Tween<Begin, Apply>>(seconds, std::move(begin), std::move(apply)));
}

constexpr auto kNothing = [](Node&) { return 0; };
constexpr auto kPosition = [](Node& node) { return node.position(); };
constexpr auto kScale = [](Node& node) { return node.scale(); };

template <class Effect>
Action instant(Effect effect) {
    return makeTween(0, kNothing, [effect = std::move(effect)](Node& node, int, float) { effect(node); });
}

/// Moves by the change of `offsetAt(progress)` since the last frame, so that several moves add up.
template <class Path>
Action follow(float seconds, Path offsetAt) {
    return makeTween(
        seconds, [](Node&) { return Vec2{}; },
        [offsetAt](Node& node, Vec2& applied, float t) {
            const Vec2 offset = offsetAt(t);
            node.setPosition(node.position() + (offset - std::exchange(applied, offset)));
        });
}

template <class Value>
Value mix(Value from, Value to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

uint8_t mixByte(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::clamp(mix<float>(from, to, t) + 0.5f, 0.0f, 255.0f));
}

Vec2 bezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}
}  // namespace

namespace act {

Action moveTo(float seconds, Vec2 position) {
    return makeTween(seconds, kPosition,
                     [=](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

Action moveBy(float seconds, Vec2 offset) {
    return follow(seconds, [=](float t) { return offset * t; });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return makeTween(seconds, kPosition, [=](Node& node, Vec2 from, float t) {
        node.setPosition(bezier(from, control1, control2, end, t));
    });
}

Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return follow(seconds, [=](float t) { return bezier({}, control1, control2, end, t); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

Action scaleTo(float seconds, Vec2 scale) {
    return makeTween(seconds, kScale, [=](Node& node, Vec2 from, float t) { node.setScale(mix(from, scale, t)); });
}

Action scaleBy(float seconds, float factor) {
    return makeTween(seconds, kScale,
                     [=](Node& node, Vec2 from, float t) { node.setScale(mix(from, from * factor, t)); });
}

Action rotateTo(float seconds, float degrees) {
    return makeTween(
        seconds, [=](Node& node) { return degrees - std::remainder(degrees - node.rotation(), 360.0f); },
        [=](Node& node, float from, float t) { node.setRotation(mix(from, degrees, t)); });
}

Action rotateBy(float seconds, float degrees) {
    // Starts from the same angle within a turn, so that a node that turns for ever keeps a small angle: a large one
    // loses precision and makes every frame's sine and cosine dearer.
    return makeTween(
        seconds, [](Node& node) { return std::fmod(node.rotation(), 360.0f); },
        [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action fadeTo(float seconds, uint8_t opacity) {
    return makeTween(
        seconds, [](Node& node) { return node.opacity(); },
        [=](Node& node, uint8_t from, float t) { node.setOpacity(mixByte(from, opacity, t)); });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return makeTween(
        seconds, [](Node& node) { return node.color(); },
        [=](Node& node, Color from, float t) {
            node.setColor({mixByte(from.r, color.r, t), mixByte(from.g, color.g, t), mixByte(from.b, color.b, t)});
        });
}

Action tween(float seconds, std::function<void(float)> apply) {
    return makeTween(seconds, kNothing, [apply = std::move(apply)](Node&, int, float t) { apply(t); });
}

Action delay(float seconds) {
    return makeTween(seconds, kNothing, [](Node&, int, float) {});
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace act
}  // namespace tarn

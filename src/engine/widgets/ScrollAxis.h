// The motion of scrolled content along one axis: following a finger, coasting, springing back and gliding to a place.
#pragma once

namespace tarn {

class ScrollAxis {
public:
    /// From 0 to range(), and beyond while the content is pulled over an end.
    float offset() const { return m_offset; }
    float range() const { return m_range; }
    /// Content at rest is kept inside the new range.
    void setRange(float range);
    void setBounces(bool bounces) { m_bounces = bounces; }
    bool bounces() const { return m_bounces; }

    /// Stops the content under a finger.
    void hold();
    void dragBy(float distance);
    /// Lets the content coast on at the speed that the finger had.
    void release();
    void jumpTo(float offset);
    void glideTo(float offset, float seconds);

    void advance(float dt);

    bool held() const { return m_state == State::Held; }
    /// Whether the content moves by itself.
    bool moving() const { return m_state == State::Coasting || m_state == State::Gliding; }
    /// Units a second, of the finger or of the coasting content.
    float velocity() const { return m_velocity; }
    /// Where a glide will end; otherwise the offset.
    float destination() const { return m_state == State::Gliding ? m_glide.to : m_offset; }

private:
    enum class State { Resting, Held, Coasting, Gliding };
    struct Glide {
        float from = 0;
        float to = 0;
        float seconds = 0;
        float elapsed = 0;
    };

    float clamped(float offset) const;
    void followFinger(float dt);
    void coast(float dt);
    void springBack(float dt);
    void glide(float dt);

    State m_state = State::Resting;
    float m_offset = 0;
    float m_range = 0;
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    Glide m_glide;
    bool m_bounces = true;
};

}  // namespace tarn

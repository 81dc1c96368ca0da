/*
 * Moves an offset between 0 and a range as a small state machine driven by `advance`. A finger
 * holds and drags it, `release` turns the finger's averaged speed into coasting, and a coasting
 * offset outside the range is sprung back; a glide runs on its own clock. Coasting, springing and
 * gliding finish through `jumpTo`, which clears the speed and brings the axis to rest.
 */
#include "engine/widgets/ScrollAxis.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarn {
namespace {

constexpr float kFriction = 2.6f;        // a second
constexpr float kSpringRate = 14;        // a second
constexpr float kFingerMemory = 0.04f;   // seconds over which the finger's speed is averaged
constexpr float kRestingSpeed = 12;      // units a second
constexpr float kSlowestFling = 80;      // units a second
constexpr float kFastestFling = 7000;    // units a second
constexpr float kOverpullFollow = 0.4f;  // share of the finger's way that content pulled over an end follows

}  // namespace

float ScrollAxis::clamped(float offset) const {
    return std::isnan(offset) ? 0 : std::clamp(offset, 0.f, m_range);
}

void ScrollAxis::setRange(float range) {
    // Asked before the range changes: content pulled over an end keeps its place, to spring back
    // later, unless it is at rest.
    const bool wasInside = m_offset == clamped(m_offset);
    m_range = std::max(0.f, range);
    m_glide.to = clamped(m_glide.to);
    if (wasInside || m_state == State::Resting) m_offset = clamped(m_offset);
}

void ScrollAxis::hold() {
    m_state = State::Held;
    m_velocity = m_draggedThisFrame = 0;
}

void ScrollAxis::dragBy(float distance) {
    if (m_state != State::Held) hold();
    m_draggedThisFrame += distance;
    const float inside = clamped(m_offset);
    // Undoes the damping to find where the finger is, so pulling back retraces the way. With range
    // 100 and offset 100, a drag of 50 puts the finger at 150 and the offset at 120.
    const float finger = inside + (m_offset - inside) / kOverpullFollow + distance;
    m_offset = clamped(finger) + (m_bounces ? (finger - clamped(finger)) * kOverpullFollow : 0);
}

void ScrollAxis::release() {
    if (m_state != State::Held) return;
    const bool pulledOver = m_offset != clamped(m_offset);
    if (pulledOver || std::abs(m_velocity) < kSlowestFling) m_velocity = 0;
    m_velocity = std::clamp(m_velocity, -kFastestFling, kFastestFling);
    // Content over an end coasts even with no speed, so that `advance` springs it back.
    m_state = pulledOver || m_velocity != 0 ? State::Coasting : State::Resting;
}

void ScrollAxis::jumpTo(float offset) {
    m_offset = clamped(offset);
    m_velocity = 0;
    if (m_state != State::Held) m_state = State::Resting;
}

void ScrollAxis::glideTo(float offset, float seconds) {
    if (!(seconds > 0) || offset == m_offset) return jumpTo(offset);
    m_glide = {.from = m_offset, .to = clamped(offset), .seconds = seconds};
    m_velocity = 0;
    m_state = State::Gliding;
}

void ScrollAxis::advance(float dt) {
    if (dt <= 0) return;
    switch (m_state) {
        case State::Resting: break;
        case State::Held: followFinger(dt); break;
        case State::Coasting: m_offset == clamped(m_offset) ? coast(dt) : springBack(dt); break;
        case State::Gliding: glide(dt); break;
    }
}

void ScrollAxis::followFinger(float dt) {
    const float speed = std::exchange(m_draggedThisFrame, 0) / dt;
    // Weighting by frame length keeps the averaging time the same at any frame rate; a finger that
    // stays still lets the speed fade, so no fling follows.
    m_velocity = std::lerp(speed, m_velocity, std::exp(-dt / kFingerMemory));
}

void ScrollAxis::coast(float dt) {
    const float kept = std::exp(-kFriction * dt);
    // The exact integral of the decaying speed: 2600 units a second carry the content at most 1000
    // units.
    m_offset += m_velocity * (1 - kept) / kFriction;
    m_velocity *= kept;

    const float inside = clamped(m_offset);
    if (m_offset == inside ? std::abs(m_velocity) < kRestingSpeed : !m_bounces) return jumpTo(inside);
    // A long frame must not carry the content further over the end than the spring would have let it go.
    const float reach = std::abs(m_velocity) / kSpringRate / 4;
    m_offset = std::clamp(m_offset, inside - reach, inside + reach);
}

// A critically damped spring, solved exactly so that any frame length is stable.
void ScrollAxis::springBack(float dt) {
    const float end = clamped(m_offset);
    const float over = m_offset - end;
    const float slope = m_velocity + kSpringRate * over;
    const float decay = std::exp(-kSpringRate * dt);
    const float next = (over + slope * dt) * decay;
    m_velocity = (m_velocity - kSpringRate * slope * dt) * decay;
    m_offset = end + next;
    // Crossing the end also finishes, so the content does not swing to the other side.
    if (next * over <= 0 || (std::abs(next) < 0.5f && std::abs(m_velocity) < kRestingSpeed)) jumpTo(end);
}

void ScrollAxis::glide(float dt) {
    m_glide.elapsed += dt;
    const float left = 1 - m_glide.elapsed / m_glide.seconds;
    if (left <= 0) return jumpTo(m_glide.to);
    // Cubic easing out: at half the time 0.5 cubed, an eighth of the way, is left.
    m_offset = std::lerp(m_glide.to, m_glide.from, left * left * left);
}

}  // namespace tarn

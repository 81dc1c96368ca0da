/*
 * Steps through effect, request and delay, telling the screen after each event what to do next.
 * The screen reports back through effectEnded, replied and waited. Calls that do not fit the phase
 * mostly yield Nothing.
 */
#include "items/rules/OneClickRun.h"

namespace tarn {

OneClickRun::Next OneClickRun::begin(bool affordable, bool oneClick) {
    if (!affordable) {
        stop();
        return Next::Nothing;
    }
    if (!oneClick) m_running = false;
    m_stepContinues = oneClick;
    m_phase = Phase::Effect;
    return Next::PlayEffect;
}

void OneClickRun::stop() {
    m_running = false;
    m_stepContinues = false;
    // An effect or request under way keeps its phase; a pending delay is dropped, so waited then
    // does nothing.
    if (m_phase == Phase::Delay) m_phase = Phase::Idle;
}

OneClickRun::Next OneClickRun::effectEnded() {
    if (m_phase != Phase::Effect) return Next::Nothing;
    // A stop during the effect has cleared m_stepContinues, so this request is the last.
    m_running = m_stepContinues;
    m_phase = Phase::Request;
    return Next::Send;
}

OneClickRun::Next OneClickRun::replied(bool succeeded, bool levelRose) {
    if (m_phase == Phase::Request) m_phase = Phase::Idle;
    if (!succeeded || levelRose) stop();
    if (!m_running) return Next::Nothing;
    m_phase = Phase::Delay;
    return Next::Wait;
}

OneClickRun::Next OneClickRun::waited(bool affordable) {
    if (m_phase != Phase::Delay || !m_running) return Next::Nothing;
    m_phase = Phase::Idle;
    return begin(affordable, true);
}

}  // namespace tarn

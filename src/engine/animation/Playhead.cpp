#include "engine/animation/Playhead.h"

#include <algorithm>

namespace tarn {
namespace {
/// Frame times that add up to a cue's time on paper must reach it in floating point too.
constexpr double kTolerance = 1e-5;
}  // namespace

void Cues::add(float time, std::string name) {
    const auto later =
        std::find_if(events.begin(), events.end(), [time](const Event& event) { return event.time > time; });
    events.insert(later, {time, std::move(name)});
    duration = std::max(duration, time);
}

Playhead::Stop Playhead::advance(const Cues& cues, double& seconds) {
    const bool eventAhead = m_nextEvent < cues.events.size();
    const double next = eventAhead ? cues.events[m_nextEvent].time : cues.duration;
    if (m_time + seconds + kTolerance < next) {
        m_time += seconds;
        seconds = 0;
        return Stop::OutOfTime;
    }
    seconds = std::max(0.0, seconds - (next - m_time));
    m_time = next;
    if (!eventAhead) return Stop::End;
    ++m_nextEvent;
    return Stop::Event;
}

}  // namespace tarn

// Walks through an animation from one event to the next, so that none is skipped however long the frame was.
#pragma once

#include <string>
#include <vector>

namespace tarn {

/// When an animation sends its events, and when it ends.
struct Cues {
    struct Event {
        float time = 0;
        std::string name;
    };

    /// By time; those of one time in the order they were added.
    std::vector<Event> events;
    float duration = 0;

    /// Lengthens the animation if the event lies beyond its end.
    void add(float time, std::string name);
};

class Playhead {
public:
    enum class Stop { OutOfTime, Event, End };

    /// Moves on by at most `seconds` and takes what it used out of them. At the end it stays there.
    Stop advance(const Cues& cues, double& seconds);
    void rewind() { *this = {}; }

    float time() const { return static_cast<float>(m_time); }
    /// The event that `advance` has just stopped at.
    const std::string& event(const Cues& cues) const { return cues.events[m_nextEvent - 1].name; }

    /// Whether a loop should go round again in the same frame. One of next to no length goes round once a frame.
    static bool lapsWithinFrame(const Cues& cues) { return cues.duration >= 0.01f; }

private:
    double m_time = 0;
    size_t m_nextEvent = 0;
};

}  // namespace tarn

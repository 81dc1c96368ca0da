// The running form of an action. Only the action factories and the runner see it.
#pragma once

#include "engine/Easing.h"

namespace tarn {

class Node;

class ActionStep {
public:
    /// What `advance` returns while the step goes on.
    static constexpr float kRunning = -1;

    virtual ~ActionStep() = default;

    /// Uses up to `dt` seconds. Returns what is left of them when the step has ended, which also rewinds it, and
    /// `kRunning` otherwise. A callback may set `stopped`; nothing further may run then.
    virtual float advance(Node& node, float dt, const bool& stopped) = 0;
    virtual float duration() const = 0;
    virtual void setEase(Ease /*curve*/) {}
};

/// For an action that runs for ever, whose step has just ended with `left` seconds of the frame to spare.
inline void startNextRound(ActionStep& step, Node& node, float left, const bool& stopped) {
    // Carrying the rest of the frame over keeps the rhythm exact, unless it would end another round.
    if (left > 0 && !stopped && left < step.duration()) step.advance(node, left, stopped);
}

}  // namespace tarn

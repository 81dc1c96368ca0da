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

}  // namespace tarn

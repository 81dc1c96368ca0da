// The actions that run on one node.
#pragma once

#include <cstdint>
#include <memory>

#include "base/Error.h"
#include "engine/actions/ActionStep.h"

namespace tarn {

/// Actions start and stop each other from their callbacks, so a stopped one is only marked, and dropped when no
/// action is being advanced.
class ActionRunner {
public:
    ActionRunner() = default;
    ~ActionRunner();
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;

    /// The action is first advanced in a frame after `frame`. One that runs `forever` starts again each time it ends.
    void add(std::unique_ptr<ActionStep> step, bool forever, int tag, uint64_t frame);
    /// Returns whether any action still runs. Most nodes run one action, which is advanced here, in the caller's loop.
    [[gnu::always_inline]] bool advance(Node& node, float dt, uint64_t frame) {
        if (m_first.next || m_anyStopped || m_first.stopped || m_first.addedInFrame == frame)
            return advanceEach(node, dt, frame);
        m_advancing = true;
        advanceOne(m_first, node, dt);
        return finishAdvancing();
    }
    void stop(int tag);
    void stopAll();
    bool has(int tag) const;
    bool empty() const;

private:
    struct Running {
        std::unique_ptr<ActionStep> step;
        std::unique_ptr<Running> next;
        uint64_t addedInFrame = 0;
        int tag = 0;
        bool forever = false;
        bool stopped = true;
    };

    bool advanceEach(Node& node, float dt, uint64_t frame);
    void advanceOne(Running& action, Node& node, float dt) {
        float left = 0;  // an action that throws has ended
        const bool ran = guarded([&] { left = action.step->advance(node, dt, action.stopped); });
        if (left != ActionStep::kRunning && !(ran && action.forever && nextRound(action, node, left)))
            action.stopped = m_anyStopped = true;
    }
    bool finishAdvancing() {
        m_advancing = false;
        if (!m_anyStopped) return !m_first.stopped || m_first.next;
        dropStopped();
        return !empty();
    }
    /// For an action that runs for ever; returns whether it goes on.
    static bool nextRound(Running& action, Node& node, float left);
    void dropStopped();

    Running m_first;             // held in place: most nodes run one action
    Running* m_last = &m_first;  // where the next is added, so that a node of many waits adds each in constant time
    bool m_advancing = false;
    /// Unless this is set, only `m_first` can have stopped.
    bool m_anyStopped = false;
};

}  // namespace tarn

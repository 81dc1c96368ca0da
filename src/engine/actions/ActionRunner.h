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
        if (frame <= m_loneSince) return advanceEach(node, dt, frame);
        m_advancing = true;
        advanceOne(m_first, node, dt);
        m_advancing = false;
        // Nothing stopped, so the lone action goes on.
        if (!m_anyStopped) return true;
        dropStopped();
        return !empty();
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
            markStopped(action);
    }
    void markStopped(Running& action) {
        action.stopped = m_anyStopped = true;
        m_loneSince = kNotLone;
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
    /// Notes whether `m_first` is the only action and runs, after the list has changed.
    void noteShape() {
        m_loneSince = !m_first.next && !m_first.stopped && !m_anyStopped ? m_first.addedInFrame : kNotLone;
    }

    static constexpr uint64_t kNotLone = UINT64_MAX;

    Running m_first;             // held in place: most nodes run one action
    Running* m_last = &m_first;  // where the next is added, so that a node of many waits adds each in constant time
    bool m_advancing = false;
    /// Unless this is set, only `m_first` can have stopped.
    bool m_anyStopped = false;
    /// While `m_first` is the only action and runs, the frame it was added in, after which `advance` takes it alone;
    /// `kNotLone` otherwise. One test stands for the shape of the list and the action's first frame.
    uint64_t m_loneSince = kNotLone;
};

}  // namespace tarn

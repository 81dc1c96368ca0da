/*
 * Holds a node's actions in a singly linked list whose head is a member, and advances, marks and
 * drops them. While a pass is running, stopping an action only sets its mark, and the pass unlinks
 * the marked ones when it ends. Each change to the list ends in `noteShape`, which decides whether
 * `advance` may take its short path.
 */
#include "engine/actions/ActionRunner.h"

#include "base/Error.h"

namespace tarn {

// Unlinks one entry at a time, since a long chain of nested `unique_ptr` destructors would recurse
// once per entry.
ActionRunner::~ActionRunner() {
    while (m_first.next) m_first.next = std::move(m_first.next->next);
}

void ActionRunner::add(std::unique_ptr<ActionStep> step, bool forever, int tag, uint64_t frame) {
    Running* last = m_last;
    // Without a step, `last` is the idle head, which is filled in place. A head stopped during a
    // pass still has its step, so the new action goes behind it.
    if (last->step) {
        last->next = std::make_unique<Running>();
        last = m_last = last->next.get();
    }
    *last = {.step = std::move(step), .addedInFrame = frame, .tag = tag, .forever = forever, .stopped = false};
    noteShape();
}

bool ActionRunner::advanceEach(Node& node, float dt, uint64_t frame) {
    m_advancing = true;
    for (Running* action = &m_first; action; action = action->next.get()) {
        if (!action->stopped && action->addedInFrame != frame) advanceOne(*action, node, dt);
    }
    return finishAdvancing();
}

// Apart, since it happens once a round: the loop of `advance` stays short.
[[gnu::noinline]] bool ActionRunner::nextRound(Running& action, Node& node, float left) {
    return guarded([&] { tarn::startNextRound(*action.step, node, left, action.stopped); });
}

void ActionRunner::stop(int tag) {
    for (Running* action = &m_first; action; action = action->next.get()) {
        if (action->tag == tag) markStopped(*action);
    }
    dropStopped();
}

void ActionRunner::stopAll() {
    for (Running* action = &m_first; action; action = action->next.get()) markStopped(*action);
    dropStopped();
}

bool ActionRunner::has(int tag) const {
    for (const Running* action = &m_first; action; action = action->next.get()) {
        if (!action->stopped && action->tag == tag) return true;
    }
    return false;
}

bool ActionRunner::empty() const {
    for (const Running* action = &m_first; action; action = action->next.get()) {
        if (!action->stopped) return false;
    }
    return true;
}

void ActionRunner::dropStopped() {
    if (m_advancing) return;
    m_anyStopped = false;
    // The head can't be unlinked, so it stays as a stopped slot without a step, even with others
    // behind it.
    if (m_first.stopped) m_first.step.reset();
    Running* kept = &m_first;
    while (kept->next) {
        if (kept->next->stopped) {
            kept->next = std::move(kept->next->next);
        } else {
            kept = kept->next.get();
        }
    }
    m_last = kept;
    noteShape();
}

}  // namespace tarn

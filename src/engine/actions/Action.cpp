// The actions that are made of other actions.
#include "engine/actions/Action.h"

#include <limits>

#include "engine/actions/ActionStep.h"

namespace tarn {
namespace {
using Step = std::unique_ptr<ActionStep>;

// Owns the child steps of a composite. An advance returns kRunning while there is more to do, and
// otherwise the part of dt it did not use, which the composites below hand on.
class Group : public ActionStep {
public:
    explicit Group(std::vector<Action> actions) {
        m_steps.reserve(actions.size());
        // Going through release() keeps a child's forever mark, which becomes a Forever step here.
        for (Action& action : actions) m_steps.push_back(std::move(action).release());
    }
    void setEase(Ease curve) override {
        // The curve shapes each child on its own, not the group's progress as a whole.
        for (const Step& step : m_steps) step->setEase(curve);
    }

protected:
    std::vector<Step> m_steps;
};

class Sequence final : public Group {
public:
    using Group::Group;

    float advance(Node& node, float dt, const bool& stopped) override {
        for (; m_current < m_steps.size(); ++m_current) {
            // Unused time flows into the next step, so a long frame loses none. With steps of 0.2
            // and 0.3 seconds and a dt of 0.4, the first leaves 0.2, which the second consumes and
            // keeps running.
            dt = m_steps[m_current]->advance(node, dt, stopped);
            if (dt == kRunning || stopped) return kRunning;
        }
        // Rewinds, so that an enclosing Repeat or Forever can play the sequence again.
        m_current = 0;
        return dt;
    }
    float duration() const override {
        float total = 0;
        for (const Step& step : m_steps) total += step->duration();
        return total;
    }

private:
    size_t m_current = 0;
};

class Spawn final : public Group {
public:
    using Group::Group;

    float advance(Node& node, float dt, const bool& stopped) override {
        float least = dt;
        for (size_t i = 0; i < m_steps.size(); ++i) {
            // A child that has ended must not be advanced again while its siblings run, or it
            // could start over.
            if (m_ended[i]) continue;
            const float left = m_steps[i]->advance(node, dt, stopped);
            if (stopped) return kRunning;
            m_ended[i] = left != kRunning;
            // The child that finishes last leaves the least time: 0.2 and 0.5 seconds under a dt
            // of 0.6 leave 0.4 and 0.1, so 0.1 is returned. This needs kRunning to be smaller than
            // any time left.
            least = std::min(least, left);
        }
        if (least != kRunning) m_ended.assign(m_steps.size(), false);
        return least;
    }
    float duration() const override {
        float longest = 0;
        for (const Step& step : m_steps) longest = std::max(longest, step->duration());
        return longest;
    }

private:
    // The base class is constructed first, so m_steps already has its final size here.
    std::vector<bool> m_ended = std::vector<bool>(m_steps.size());
};

class Wrapper : public ActionStep {
public:
    void setEase(Ease curve) override { m_inner->setEase(curve); }

protected:
    explicit Wrapper(Step inner) : m_inner(std::move(inner)) {}
    Step m_inner;
};

class Repeat final : public Wrapper {
public:
    // Zero or fewer times ends at once and hands back the whole dt.
    Repeat(Step inner, int times) : Wrapper(std::move(inner)), m_times(std::max(times, 0)) {}

    float advance(Node& node, float dt, const bool& stopped) override {
        for (; m_done < m_times; ++m_done) {
            dt = m_inner->advance(node, dt, stopped);
            if (dt == kRunning || stopped) return kRunning;
        }
        m_done = 0;
        return dt;
    }
    float duration() const override { return m_inner->duration() * static_cast<float>(m_times); }

private:
    int m_times;
    int m_done = 0;
};

class Forever final : public Wrapper {
public:
    explicit Forever(Step inner) : Wrapper(std::move(inner)) {}

    float advance(Node& node, float dt, const bool& stopped) override {
        const float left = m_inner->advance(node, dt, stopped);
        // The time left over goes into the next round, so the loop does not drift by part of a
        // frame.
        if (left != kRunning) startNextRound(*m_inner, node, left, stopped);
        return kRunning;
    }
    float duration() const override { return std::numeric_limits<float>::infinity(); }
};

class Speed final : public Wrapper {
public:
    // The floor keeps the divisions by the factor below clear of zero and negative values.
    Speed(Step inner, float factor) : Wrapper(std::move(inner)), m_factor(std::max(factor, 1e-6f)) {}

    float advance(Node& node, float dt, const bool& stopped) override {
        const float left = m_inner->advance(node, dt * m_factor, stopped);
        // Converts back to outer time: at factor 2, an inner 0.4 left is 0.2 outside. The marker
        // passes undivided, or callers would not recognise it.
        return left == kRunning ? kRunning : left / m_factor;
    }
    float duration() const override { return m_inner->duration() / m_factor; }

private:
    float m_factor;
};
}  // namespace

Action::Action(std::unique_ptr<ActionStep> step) : m_step(std::move(step)) {}
// Defaulted here, where ActionStep.h is included, because destroying the owned step needs its
// complete type.
Action::Action(Action&&) noexcept = default;
Action& Action::operator=(Action&&) noexcept = default;
Action::~Action() = default;

Action Action::eased(Ease curve) && {
    m_step->setEase(curve);
    return std::move(*this);
}

Action Action::atSpeed(float factor) && {
    return Action(std::make_unique<Speed>(std::move(*this).release(), factor));
}

Action Action::repeated(int times) && {
    return Action(std::make_unique<Repeat>(std::move(*this).release(), times));
}

Action Action::forever() && {
    // Only a mark; the wrapper is made in release(), while split() hands out the bare step and the
    // mark separately.
    m_forever = true;
    return std::move(*this);
}

std::unique_ptr<ActionStep> Action::release() && {
    if (std::exchange(m_forever, false)) return std::make_unique<Forever>(std::move(m_step));
    return std::move(m_step);
}

Action::Parts Action::split() && {
    return {std::move(m_step), std::exchange(m_forever, false)};
}

Action act::sequence(std::vector<Action> actions) {
    return Action(std::make_unique<Sequence>(std::move(actions)));
}

Action act::spawn(std::vector<Action> actions) {
    return Action(std::make_unique<Spawn>(std::move(actions)));
}

}  // namespace tarn

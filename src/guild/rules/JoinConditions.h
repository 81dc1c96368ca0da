// The steps of a guild's join conditions, and what a stepper that starts from the guild's own value sends.
#pragma once

#include <cstdint>
#include <span>

namespace tarn {

inline constexpr int64_t kJoinLevelSteps[] = {1, 10, 20, 30, 40, 60};
inline constexpr int64_t kJoinPowerSteps[] = {0, 50000, 100000, 200000, 400000, 800000, 1500000, 3000000};

/// Starts at the step that equals the guild's value, or at the first; until it is moved it stands for the guild's
/// own value, whether or not that is a step.
class ConditionStepper {
public:
    ConditionStepper(std::span<const int64_t> steps, int64_t guildValue);

    int64_t value() const { return m_moved ? m_steps[m_index] : m_guildValue; }
    bool atFirst() const { return m_index == 0; }
    bool atLast() const { return m_index + 1 >= m_steps.size(); }
    /// One step down or up; nothing at an end.
    void step(int direction);

private:
    std::span<const int64_t> m_steps;
    int64_t m_guildValue;
    size_t m_index = 0;
    bool m_moved = false;
};

}  // namespace tarn

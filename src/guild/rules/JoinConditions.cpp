/*
 * Keeps an index into the caller's steps, whose storage must outlive the stepper; value() reads
 * that index only once step() has moved it.
 */
#include "guild/rules/JoinConditions.h"

#include <algorithm>

namespace tarn {

ConditionStepper::ConditionStepper(std::span<const int64_t> steps, int64_t guildValue)
    : m_steps(steps), m_guildValue(guildValue) {
    const auto found = std::ranges::find(steps, guildValue);
    // With steps 1, 10, 20 and a guild value of 15 the index starts at 0, so one step up gives 10.
    m_index = found == steps.end() ? 0 : static_cast<size_t>(found - steps.begin());
}

void ConditionStepper::step(int direction) {
    // A refused step leaves `m_moved` unset, so pressing at an end doesn't replace the guild's own
    // value.
    if (m_steps.empty() || (direction < 0 && atFirst()) || (direction > 0 && atLast()) || direction == 0) return;
    m_index = direction < 0 ? m_index - 1 : m_index + 1;
    m_moved = true;
}

}  // namespace tarn

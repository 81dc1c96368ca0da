/*
 * Splits an amount over the blows of a series, and reads numbers out of event names cut at "_".
 */
#include "battle/stage/Hit.h"

#include <utility>

#include "base/Strings.h"

namespace tarn {

// Each share is the difference of two running totals, so no rounding is lost: 10 over 3 hits has
// totals 3, 6 and 10, hence shares 3, 3 and 4.
int64_t Hit::shareOf(int64_t amount) const {
    const auto upTo = [&](int hits) { return amount / count * hits + amount % count * hits / count; };
    return upTo(number) - upTo(number - 1);
}

// Division truncates toward zero, so a negative remainder takes one more off: -10 over 3 blows
// shows -4.
int64_t Blow::shownOf(int64_t amount) const {
    const int64_t blows = int64_t{hit.count} * part.count;
    return amount / blows - (amount % blows < 0 ? 1 : 0);
}

AnimationEvent::AnimationEvent(std::string_view name) : m_name(name), m_parts(msplit(name, "_")) {}

std::optional<int> AnimationEvent::numberAt(size_t index) const {
    const auto number = index < m_parts.size() ? parseInteger(m_parts[index]) : std::nullopt;
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::vector<int> AnimationEvent::groups() const {
    std::vector<int> groups;
    while (const auto group = numberAt(groups.size() + 1)) groups.push_back(*group);
    return groups;
}

// With "hit_1_3_2", 2 remaining of 3 make this hit 2.
Hit AnimationEvent::hit() const {
    const int count = numberAt(2).value_or(1), remaining = numberAt(3).value_or(1);
    if (remaining < 1 || remaining > count) return {};
    return {count - remaining + 1, count};
}

std::vector<int> AnimationEvent::shakes() const {
    std::vector<int> ids;
    for (size_t i = 0; i < m_parts.size(); ++i) {
        if (m_parts[i] != "shakestart") continue;
        if (const auto id = numberAt(i + 1)) ids.push_back(*id);
    }
    return ids;
}

}  // namespace tarn

/*
 * Works out orders, shares and places from an activity's rules and from a ranking, keeping no
 * state between calls. Rules are referred to by their position in the list passed in, counted from
 * 0, so a result fits only that list in that order. Places in a ranking count from 1.
 */
#include "activities/events/EventRules.h"

#include <algorithm>
#include <numeric>

#include "activities/rules/RuleStates.h"

namespace tarn {
namespace {
constexpr uint32_t kSinglePlaceBands = 3;
}

std::vector<size_t> taskOrder(const ActivityRecord::Rules& rules) {
    std::vector<size_t> order(static_cast<size_t>(rules.size()));
    std::iota(order.begin(), order.end(), size_t{0});
    // Sorts positions, not rules. Indexes 3, 1, 2 with index 1 claimed give positions 2, 0, 1;
    // equal indexes keep their list order.
    std::ranges::stable_sort(order, [&](size_t a, size_t b) {
        const auto& left = rules[static_cast<int>(a)];
        const auto& right = rules[static_cast<int>(b)];
        const bool leftClaimed = left.rewardstatus() > 0;
        const bool rightClaimed = right.rewardstatus() > 0;
        if (leftClaimed != rightClaimed) return rightClaimed;
        return left.index() < right.index();
    });
    return order;
}

int progressPercent(int64_t progress, int64_t target) {
    if (target <= 0) return 100;
    if (progress <= 0) return 0;
    // Rounds down, so 199 of 200 gives 99 and a bar reads full only once the target is reached.
    return progress >= target ? 100 : static_cast<int>(progress * 100 / target);
}

NoteRules splitNoteRules(const ActivityRecord::Rules& rules) {
    NoteRules split;
    for (int position = 0; position < rules.size(); ++position) {
        const auto& rule = rules[position];
        // A rule of neither milestone type counts as a task.
        auto& list = isOfType(rule, RuleType::NoteRecharge) ? split.recharge
                     : isOfType(rule, RuleType::NoteItems)  ? split.items
                                                            : split.tasks;
        list.push_back(static_cast<size_t>(position));
    }
    return split;
}

std::optional<ShownMilestone> shownMilestone(const ActivityRecord::Rules& rules,
                                             const std::vector<size_t>& milestones) {
    if (milestones.empty()) return std::nullopt;
    for (const size_t position : milestones) {
        if (rules[static_cast<int>(position)].rewardstatus() == 0) return ShownMilestone{position, false};
    }
    return ShownMilestone{milestones.back(), true};
}

std::optional<int> placeOf(const ranking::MSG_RANKING_INFO_RESP& ranking, uint32_t playerId) {
    for (int position = 0; position < ranking.ranker_size(); ++position) {
        if (ranking.ranker(position).id() == playerId) return position + 1;
    }
    return std::nullopt;
}

bool bandHolds(const activity::ActivityRule& band, int place) {
    // Later bands include both ends: conditions 4 and 10 hold places 4 to 10. A band lacking
    // either condition holds no place.
    if (band.index() <= kSinglePlaceBands) return static_cast<int64_t>(band.index()) == place;
    const auto first = conditionAt(band, 1);
    const auto last = conditionAt(band, 2);
    return first && last && *first <= place && place <= *last;
}

}  // namespace tarn

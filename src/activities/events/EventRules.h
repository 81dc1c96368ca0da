// What the task lists, weekly notes and rankings of the activity centre work out from their rules and rankings,
// apart from drawing them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "activities/model/ActivityRecord.h"
#include "proto/ranking.pb.h"

namespace tarn {

/// The positions of the rules as a task list shows them: unclaimed first, then by index.
std::vector<size_t> taskOrder(const ActivityRecord::Rules& rules);

/// A bar's share of its target, 0 to 100; a target of 0 or less is full.
int progressPercent(int64_t progress, int64_t target);

/// The weekly notes split their rules into the milestones of recharging and of an item, and the tasks.
struct NoteRules {
    std::vector<size_t> recharge;
    std::vector<size_t> items;
    std::vector<size_t> tasks;
};
NoteRules splitNoteRules(const ActivityRecord::Rules& rules);

/// The recharge milestone that a note shows: the first unclaimed one, or the last when all are claimed.
struct ShownMilestone {
    size_t position = 0;
    bool allClaimed = false;
};
std::optional<ShownMilestone> shownMilestone(const ActivityRecord::Rules& rules, const std::vector<size_t>& milestones);

/// A player's place in a ranking, from 1; absent when not in it.
std::optional<int> placeOf(const ranking::MSG_RANKING_INFO_RESP& ranking, uint32_t playerId);

/// Whether a reward band stands for the place: bands 1 to 3 are that single place, later ones the range of ranks in
/// their first two conditions.
bool bandHolds(const activity::ActivityRule& band, int place);

}  // namespace tarn

// How the missions screen ranks, orders and draws its rows, which picture a chest takes, and which modes of the weekly
// calendar stand on which day.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/rules/Goals.h"

namespace tarn {

enum class MissionPage { Daily = 1, Achievements, Advanced, Calendar };

/// Lower ranks list first: 0 claimable, 1 not yet met, 2 claimed (10 on the advanced page).
int missionRank(MissionPage page, GoalComparison comparison, int64_t progress, int64_t target, bool claimed);

/// A row as listed: its mission's place in the cache's list and the keys that order it.
struct ListedMission {
    size_t position = 0;
    int rank = 0;
    int order = 0;
    int index = 0;  ///< the step of a chain; orders the achievements page only
};

/// By rank, then order, then (achievements only) step.
void sortListed(std::vector<ListedMission>& rows, MissionPage page);

enum class RowAction { Claim, Go, GreyClaim, Done };

struct MissionRowLook {
    ShownProgress shown;
    /// Of a full bar.
    float percent = 0;
    RowAction action = RowAction::Go;
    /// A claimed advanced achievement can be shared.
    bool share = false;
};

/// Daily missions always count up; a place that is not met shows as 0/1 with an empty bar.
MissionRowLook missionRowLook(MissionPage page, GoalComparison comparison, int64_t progress, int64_t target,
                              bool claimed);

/// Of the activeness chest `number`, from 1: the first has picture 1, the next two picture 2, the rest picture 3.
int chestPicture(int number);

/// Monday 1 to Sunday 7, of a moment in local time.
int weekdayOf(int64_t epochSeconds);

}  // namespace tarn

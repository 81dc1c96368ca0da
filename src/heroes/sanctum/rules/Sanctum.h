// What the sanctum screens show of a hallow beside its total: the values of its level line and of its current
// advancement level with the next step's gains, the summary of the advancement levels, the lines of a result popup,
// and the requirements of an advance.
#pragma once

#include <optional>
#include <vector>

#include "data/rules/Hallows.h"

namespace tarn {

/// An attribute of the current advancement level and what the next step adds to it (0 at the last step).
struct HallowAdvanceValue {
    int id = 0;
    double value = 0;
    double gain = 0;

    friend bool operator==(const HallowAdvanceValue&, const HallowAdvanceValue&) = default;
};

/// A line of a result popup: the attribute before the step and after it.
struct HallowChange {
    int id = 0;
    double before = 0;
    double after = 0;
    /// First gained by this step: there was nothing before.
    bool isNew = false;

    friend bool operator==(const HallowChange&, const HallowChange&) = default;
};

/// Each attribute of the level's own bonus with what its experience has earned of the same attribute.
AttributeTotals hallowLevelValues(const HallowStanding& hallow);
/// What the reached steps of the current advancement level grant, each with what the next step adds to it.
std::vector<HallowAdvanceValue> hallowAdvanceValues(const HallowStanding& hallow);
/// Everything that the advancement levels up to `advance` grant, all five steps of each.
AttributeTotals hallowAdvanceSummary(int race, int advance);
/// The advancement levels of the race whose steps grant anything, lowest first.
std::vector<int> hallowGrantingAdvances(int race);

/// From level `lv` − 1 to `lv`: the new level's bonus beside the one of the level before, by position.
std::vector<HallowChange> hallowLevelChange(int race, int lv);
/// From advancement level `advance` − 1 to `advance`: the summaries, an attribute first gained now counting 0 before.
std::vector<HallowChange> hallowAdvanceChange(int race, int advance);

/// What an advance from this state waits for, in the order in which it is told: the sanctum level, then the
/// player's. The number is the level needed.
struct HallowAdvanceWait {
    enum class Kind { SanctumLevel, PlayerLevel } kind;
    int needed = 0;

    friend bool operator==(const HallowAdvanceWait&, const HallowAdvanceWait&) = default;
};
std::optional<HallowAdvanceWait> hallowAdvanceWait(const HallowStanding& hallow, int playerLevel);

/// The state before any advance, which nothing resets.
constexpr bool isFirstHallowStep(const HallowStanding& hallow) {
    return hallow.advlv < 1 && hallow.starlv == 0;
}

}  // namespace tarn

// Who did most in a battle: the victory screen's best unit, and the rankings of the statistics popup.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "proto/battle.pb.h"

namespace tarn {

enum class Metric { Damage, Healing };
enum class StatisticsSide { Left, Right };

struct Contribution {
    battle::NoteItem unit;
    int64_t value = 0;
    /// Of its side's total; 0 when that is 0.
    double percent = 0;
    /// The last of those with the side's highest value, unless that is 0.
    bool isBest = false;
};

/// One side's units, the highest value first. Units without a position count as left.
std::vector<Contribution> rankUnits(std::span<const battle::NoteItem> notes, StatisticsSide side, Metric metric);

/// The unit on the own grid that dealt most damage; of equals, the last. Nothing when there is no own unit.
std::optional<Contribution> mostValuableUnit(std::span<const battle::NoteItem> notes);

}  // namespace tarn

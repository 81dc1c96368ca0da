// The rules of the first days' pages: the order of the level-up gifts and of a carnival tab's rules, the eight-day
// login's claim day and next day, and where the carnival's chests sit along their track. Positions count from 0.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "activities/model/ActivityRecord.h"
#include "data/Pairs.h"

namespace tarn {

/// A rule's rewards or prices, as goods.
std::vector<ItemCount> goodsOf(const google::protobuf::RepeatedPtrField<activity::ActivityReward>& entries);

/// Unclaimed before claimed, then by `index`.
std::vector<size_t> levelGiftOrder(const ActivityRecord::Rules& rules);
/// Of the given positions: unclaimed before claimed, reached before not yet reached, then by `index`.
std::vector<size_t> carnivalRuleOrder(const ActivityRecord::Rules& rules, std::vector<size_t> positions);

/// The day to claim: the first claimable; else the last claimed; else 1. Days are rules' indexes.
uint32_t eightDayClaimDay(const ActivityRecord::Rules& rules);
/// The first day whose login count is still short; none when every day has been reached.
std::optional<uint32_t> eightDayNextDay(const ActivityRecord::Rules& rules);

/// The chest picture of the i-th of n chests, from 0: 1 for the first (and an only one), 3 for the last, 2 between.
int chestArt(size_t chest, size_t count);
/// Along the track, from 0 to 1: the chest's threshold over the last chest's. 0 when the last one's is not above 0.
float chestPlace(int64_t threshold, int64_t lastThreshold);
/// The points bar, in per cent: at most 100.
float pointsPercent(int64_t points, int64_t lastThreshold);

}  // namespace tarn

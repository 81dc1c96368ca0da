/*
 * Works out prices, visible ranges and buff draws from the adventure and trial tables. The lists
 * of levels and floors are each a pointer into a table plus a length, so they rely on the wanted
 * rows standing side by side. Requests out of range are clamped to what the table holds.
 */
#include "data/rules/Adventure.h"

#include <algorithm>
#include <utility>

#include "base/Calendar.h"

namespace tarn {

namespace {

/// The rows of one `Type`, which stand together in their table.
template <class Row>
List<Row> rowsOfType(int type) {
    const List<Row> rows = g_tabSrc<Row>();
    const auto matches = [&](const Row& row) { return row.Type == type; };
    // The run ends at the first row of another type, so rows of this type further on would be left
    // out. Without a match both searches stop at the end, and the list is empty.
    const Row* first = std::find_if(rows.begin(), rows.end(), matches);
    return {first, static_cast<size_t>(std::find_if_not(first, rows.end(), matches) - first)};
}

}  // namespace

ItemCount speedUpPrice(const TAB_AdventureMission& mission, int64_t secondsLeft) {
    const int64_t wholeHours = std::max<int64_t>(secondsLeft, 0) / kSecondsPerHour;
    // Steps count from 1, and the fewer whole hours remain, the later the step. With 8 steps and
    // 9000 seconds left, two whole hours give step 6; less than one hour gives step 8, and seven
    // or more give step 1.
    const SpeedUpStep& step = mission.u_SpeedUp.nth(std::max<int64_t>(mission.u_SpeedUp.count() - wholeHours, 1));
    return {step.item, step.count};
}

List<TAB_Instance> dungeonLevels(int kind) {
    return rowsOfType<TAB_Instance>(kind);
}

bool dungeonHasRedDot(int kind, int64_t power, int clearedDifficulty, int freeAttempts) {
    return std::ranges::any_of(dungeonLevels(kind), [&](const TAB_Instance& level) {
        // Each case needs enough power for the level. With nothing cleared that suffices;
        // otherwise the same level must also be within the cleared difficulty and a free attempt
        // must remain.
        return power >= level.FightValueRecommend &&
               (clearedDifficulty == 0 || (clearedDifficulty >= level.Difficulty && freeAttempts > 0));
    });
}

List<TAB_ClimbTower> shownTowerFloors(int clearedFloors) {
    const auto floors = g_tabSrc<TAB_ClimbTower>();
    // Clearing 0 or 1 floors shows three, clearing 5 shows seven, and the table's size is the
    // limit.
    return {floors.data(), std::min(floors.size(), static_cast<size_t>(std::max(clearedFloors, 1)) + 2)};
}

List<TAB_EndlessLevel> trialLevels(int line) {
    return rowsOfType<TAB_EndlessLevel>(line);
}

List<TAB_EndlessLevel> trialRewardLevels(int line, int firstLevel) {
    constexpr int kListed = 11;
    const auto levels = trialLevels(line);
    const int count = std::min(levels.count(), kListed);
    // With 30 levels and `firstLevel` 25, the start is clamped to 20, which lists 20 to 30. A line
    // shorter than eleven is listed whole, and an empty one gives an empty list.
    return {levels.data() + (std::clamp(firstLevel, 1, levels.count() - count + 1) - 1), static_cast<size_t>(count)};
}

bool offersTrialBuff(int nextLevel, int startLevel) {
    const int interval = g_tab<TAB_EndlessChose>(TAB_EndlessChose::kRow)->ChoseCd;
    // The test for a positive interval also prevents a modulo by zero. With an interval of 5 and a
    // start at level 1, buffs come before levels 1, 6 and 11.
    return interval > 0 && (int64_t{nextLevel} - startLevel) % interval == 0;
}

std::vector<int> drawTrialBuffs(RandomGenerator& random) {
    const auto choice = g_tab<TAB_EndlessChose>(TAB_EndlessChose::kRow);
    std::vector<int> skills(choice->u_Skillid.begin(), choice->u_Skillid.end());
    const int last = choice->u_Skillid.count() - 1;
    const int offered = std::clamp(choice->ChoseNum, 0, last + 1);
    // A partial shuffle: each turn swaps one of the skills not yet drawn into the next front
    // place, so no entry is drawn twice. An empty list makes `offered` 0, and the loop never calls
    // the generator with an empty range.
    for (int drawn = 0; drawn < offered; ++drawn) std::swap(skills[drawn], skills[random.between(drawn, last)]);
    skills.resize(offered);
    return skills;
}

}  // namespace tarn

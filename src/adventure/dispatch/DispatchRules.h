// The rules of the dispatch missions, apart from their screens: a mission's state, the board's order, the price of a
// speed-up, and the choice of the heroes sent.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "adventure/AdventureCache.h"
#include "data/Pairs.h"
#include "data/tables/AdventureTables.h"

namespace tarn {

enum class MissionState { Claimable, Available, Running };
MissionState missionState(const DispatchMission& mission);
/// Claimable ones first, then the available ones, both of the best quality first, then the running ones, the latest
/// started first.
std::vector<DispatchMission> boardOrder(const std::vector<DispatchMission>& missions);

/// What finishing it now costs, by the hours that remain: the entries of the list count down to one hour, so the
/// first entry holds for a mission that has all its hours still to go. None for a list without entries.
std::optional<ItemCount> speedUpPrice(const List<SpeedUpStep>& steps, int64_t secondsLeft);

/// A hero as the dispatch sees it.
struct DispatchHero {
    uint64_t id = 0;
    int star = 0;
    int64_t fight = 0;
    int race = 0;
    bool busy = false;  ///< on another mission
};

/// At most the races asked for plus one, and never more than four.
size_t partySize(const TAB_AdventureMission& mission);

struct TaskCheck {
    enum class Result { StarMissing = 1, RacesMissing = 2, Met = 3 };
    Result result = Result::Met;
    /// In the mission's order.
    std::vector<int> missingRaces;
};
TaskCheck checkTask(const std::vector<DispatchHero>& chosen, int needStar, const List<int>& needRaces);

/// Free heroes first, then by stars and power, highest first.
std::vector<DispatchHero> gridOrder(std::vector<DispatchHero> heroes);
/// The lowest-star, weakest free heroes that meet the mission: one that reaches the stars, preferably of a race it
/// asks for, then one of each race it asks for that is not covered yet.
std::vector<uint64_t> oneClickPick(std::vector<DispatchHero> heroes, int needStar, const List<int>& needRaces,
                                   size_t partySize);

}  // namespace tarn

// The guild war's rules: the state of the war day by the device's clock, the slots of the fort map, the challenges
// left, what a win over a fort pays, how the day's winner and the war buff are shown, and which goods the war shop
// lists.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Calendar.h"

namespace tarn {

struct TAB_GuildWarAtk;

enum class WarDayState {
    NoWar = 0,  ///< Sunday, Tuesday, Thursday, Saturday
    BeforeFight = 1,
    Fighting = 2,
    AfterFight = 3,  ///< the results of the day
};

struct WarDay {
    WarDayState state = WarDayState::NoWar;
    /// When the state's countdown ends, on the device's clock; none in the first two states.
    std::optional<int64_t> endtime;
};

/// `now` in the device's time zone; the fight runs from `startHour` up to but not including `endHour`.
WarDay warDayAt(const LocalTime& now, int startHour, int endHour);

/// The slots of the map: 20 for an enemy of fewer than 20 forts, otherwise one for each row of forts.
size_t fortSlotCount(size_t enemyForts, size_t fortRows);

struct SlotPlace {
    float x = 0;  ///< of the fort's lower left corner
    float y = 0;
};
struct MapSize {
    float width = 0;
    float height = 0;
};
/// Slot i zigzags down the map, left and right by turns, each moved sideways by `jitter(i)` (from -20 to 20) so that
/// no two maps look the same; the two columns stand at 110 and 390 of a map 500 wide, and no fort leaves its sides.
std::vector<SlotPlace> fortSlotPlaces(size_t slots, MapSize map, MapSize fort,
                                      const std::function<float(size_t)>& jitter);

/// Never below 0, whatever the reply says.
int64_t warChallengesLeft(int64_t perDay, uint32_t used);

/// The drop that a win over a fort that has lost `star` stars pays; none past the row's three.
std::optional<int> warWinDrop(const TAB_GuildWarAtk& row, uint32_t star);

/// The reply names no winner: the side with more stars has won the day, and equal stars show neither mark.
std::optional<bool> ownGuildWon(uint32_t ownStars, uint32_t enemyStars);

/// A value of the war buff at a level: a percentage attribute shows its hundredths with "%".
std::string warBuffValue(int64_t perLevel, uint32_t level, bool percent);

/// A goods of the war shop as a tab weighs it.
struct WarGoods {
    int id = 0;
    int needLv = 0;
    int buyLimit = 0;
    /// In the goods' limit period; a goods that the shop's state leaves out has bought none.
    int64_t bought = 0;
};

/// Goods of the next shop level are listed, locked; those of two levels up or more are not. Those not sold out come
/// first, then by the level that unlocks them; otherwise in the order given.
std::vector<int> warShopListed(const std::vector<WarGoods>& goods, uint32_t shopLevel);

inline bool warGoodsSoldOut(const WarGoods& goods) {
    return goods.bought >= goods.buyLimit;
}

/// The shop's experience bar, in percent of the last level's experience: never past 100.
float warShopExpPercent(int64_t exp, int64_t lastLevelExp);

}  // namespace tarn

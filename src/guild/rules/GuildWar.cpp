/*
 * Turns the clock, table rows and counters of the guild war into what its screens show. Each
 * function works from its arguments alone; the clock, the random shift and the goods are handed in
 * by the caller. Where a result may not exist, an empty optional says so, and callers must test it
 * before use.
 */
#include "guild/rules/GuildWar.h"

#include <algorithm>

#include "base/Format.h"
#include "data/tables/GuildBattleTables.h"

namespace tarn {

WarDay warDayAt(const LocalTime& now, int startHour, int endHour) {
    if (now.weekday % 2 == 0) return {WarDayState::NoWar, std::nullopt};
    if (now.hour < startHour) return {WarDayState::BeforeFight, std::nullopt};
    // The end is built from a copy of `now`, so it falls on the same date. With a fight from 12 to
    // 22, 15:20:30 counts down to 22:00:00, and 22:00:00 itself is already after the fight and
    // counts down to 23:59:59.
    LocalTime end = now;
    end.minute = 0;
    end.second = 0;
    if (now.hour < endHour) {
        end.hour = endHour;
        return {WarDayState::Fighting, toTimestamp(end)};
    }
    end.hour = 23;
    end.minute = 59;
    end.second = 59;
    return {WarDayState::AfterFight, toTimestamp(end)};
}

size_t fortSlotCount(size_t enemyForts, size_t fortRows) {
    constexpr size_t kFewest = 20;
    return enemyForts < kFewest ? kFewest : fortRows;
}

std::vector<SlotPlace> fortSlotPlaces(size_t slots, MapSize map, MapSize fort,
                                      const std::function<float(size_t)>& jitter) {
    constexpr float kDesignWidth = 500;
    std::vector<SlotPlace> places;
    const auto count = static_cast<float>(slots);
    for (size_t i = 1; i <= slots; ++i) {
        // Odd slots take the left column, even ones the right. On a map 1000 wide the columns
        // stand at 220 and 780; the jitter is added afterwards and isn't scaled.
        const float column = (i % 2 == 1 ? 110.0f : 390.0f) * map.width / kDesignWidth;
        // Subtracting half the width turns the centre into the left edge. The inner max keeps the
        // upper bound from falling below 0 when the fort is wider than the map, since clamp
        // requires its bounds in order.
        const float x = std::clamp(column + jitter(i) - fort.width / 2, 0.0f, std::max(0.0f, map.width - fort.width));
        const auto place = static_cast<float>(i);
        // Slots are spaced evenly: 20 of them on a height of 2000 stand 100 apart, slot 1 with its
        // centre at 1800 and slot 2 at 1700.
        places.push_back({x, map.height - (place + 1) * map.height / count - fort.height / 2});
    }
    return places;
}

int64_t warChallengesLeft(int64_t perDay, uint32_t used) {
    return std::max<int64_t>(0, perDay - used);
}

std::optional<int> warWinDrop(const TAB_GuildWarAtk& row, uint32_t star) {
    // A fort without lost stars has a drop column of its own; the list serves the counts from 1
    // up.
    if (star == 0) return row.AbWinDorpid;
    if (star > row.u_WinDorpid.size()) return std::nullopt;
    return row.u_WinDorpid.nth(star);
}

std::optional<bool> ownGuildWon(uint32_t ownStars, uint32_t enemyStars) {
    if (ownStars == enemyStars) return std::nullopt;
    return ownStars > enemyStars;
}

std::string warBuffValue(int64_t perLevel, uint32_t level, bool percent) {
    const int64_t value = perLevel * level;
    if (!percent) return std::to_string(value);
    // The division is done in floating point to keep the fraction: 25 a level at level 3 is 75,
    // shown as 0.75%.
    return fmt::format("{}%", static_cast<double>(value) / 100);
}

std::vector<int> warShopListed(const std::vector<WarGoods>& goods, uint32_t shopLevel) {
    std::vector<WarGoods> kept;
    for (const WarGoods& each : goods) {
        // Shop level 3 keeps goods that need level 4 or less. The sum is made in 64 bits so that
        // adding 1 cannot wrap.
        if (each.needLv <= static_cast<int64_t>(shopLevel) + 1) kept.push_back(each);
    }
    std::ranges::stable_sort(kept, [](const WarGoods& a, const WarGoods& b) {
        // Being sold out outweighs the level, so a sold-out item of level 1 stands below an
        // available one of level 4.
        if (warGoodsSoldOut(a) != warGoodsSoldOut(b)) return !warGoodsSoldOut(a);
        return a.needLv < b.needLv;
    });
    std::vector<int> ids;
    for (const WarGoods& each : kept) ids.push_back(each.id);
    return ids;
}

float warShopExpPercent(int64_t exp, int64_t lastLevelExp) {
    // Without a positive last level there is nothing to divide by, so the bar is either full or
    // empty.
    if (lastLevelExp <= 0) return exp > 0 ? 100.0f : 0.0f;
    return static_cast<float>(
        std::min<double>(100, static_cast<double>(exp) * 100 / static_cast<double>(lastLevelExp)));
}

}  // namespace tarn

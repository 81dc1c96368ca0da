/*
 * Keeps one string per player, made of the day of the year and a count, and passes the new count
 * to `PlayerCache`.
 */
#include "login/account/DailyEnters.h"

#include "base/Calendar.h"
#include "base/Strings.h"
#include "cache/PlayerCache.h"
#include "runtime/GameUserDefault.h"

namespace tarn {

void countDailyEnter(uint64_t playerId) {
    const std::string key = fmt::format("userenter_{}", playerId);
    const std::string saved = GameUserDefault::getString(key);
    const auto fields = msplit(saved, "~");
    const int today = localTime().dayOfYear;
    // On day 45, "045~2" gives 2 and is saved as "045~3"; another day or a malformed string starts
    // again from 0.
    const int64_t earlier =
        fields.size() == 2 && parseInteger(fields[0]) == today ? parseInteger(fields[1]).value_or(0) : 0;
    const int count = static_cast<int>(std::clamp<int64_t>(earlier, 0, std::numeric_limits<int>::max() - 1)) + 1;
    GameUserDefault::setString(key, fmt::format("{:03}~{}", today, count));
    PlayerCache::setEnterTimes(count);
}

}  // namespace tarn

// The leaderboards' door in the city, with its dot while a milestone box of any board may be claimed, and what the
// jump table's commands for the boards mean.
#include "cache/RankCache.h"
#include "screens/ScreenCommands.h"
#include "screens/routes/arena.h"
#include "screens/routes/boards.h"
#include "screens/routes/idle.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {

const RegisterDoor ranks{route::UIRank, {.dot = RedDot{RankCache::reddotReward}}};

uint32_t boardOf(const CommandArguments& record) {
    return static_cast<uint32_t>(record.positional(1).value_or(0));
}
const CommandOpening power{route::UIFightRank,
                           [](const CommandArguments& record) { return route::BoardArgs{boardOf(record)}; }};
const CommandOpening tower{route::UITowerRank,
                           [](const CommandArguments& record) { return route::BoardArgs{boardOf(record)}; }};
const CommandOpening stage{route::UILevelRank, [](const CommandArguments& record) {
                               return route::LevelRankArgs{static_cast<int>(boardOf(record))};
                           }};

}  // namespace
}  // namespace tarn

// What the stages of the idle campaign hold and pay, and the gifts for time spent online.
#pragma once

#include "data/tables/CampaignTables.h"

namespace tarn {

/// The sum of the monsters' power. One without a row adds nothing.
int64_t powerOfMonsters(List<MonsterPlace> team);

/// A minute's idle income of one item once `stage` is cleared; 0 when it pays none.
int64_t idleRate(int stage, int itemId);
/// The stage's possible idle drops: its own list, or that of the nearest earlier stage down to `firstStage`.
List<int> shownDrops(int stage, int firstStage = 0);
/// The first stage with an extra reward after the one claimed last.
RowRef<TAB_Level> nextExtraReward(int lastClaimedStage);
/// Whether the stage lies in another area than the one before it.
bool beginsArea(int stage);

enum class OnlineGiftState { Waiting, Claimable, Claimed };

OnlineGiftState onlineGiftState(const TAB_HangupTime& gift, int64_t secondsOnline, int64_t claimFlags);
/// The first gift that is not claimed.
RowRef<TAB_HangupTime> nextOnlineGift(int64_t claimFlags);

}  // namespace tarn

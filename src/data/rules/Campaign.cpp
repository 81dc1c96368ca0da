/*
 * Reads what campaign stages pay and show, and tells how far the gifts for online time have come.
 * Stage questions rest on the level table and its order by id. Gift questions combine the gift
 * table with the player's claim flags, in which a gift's id is its index.
 */
#include "data/rules/Campaign.h"

#include "base/ClaimFlags.h"
#include "data/PairIndex.h"
#include "data/tables/ItemTables.h"

namespace tarn {

int64_t powerOfMonsters(List<MonsterPlace> team) {
    int64_t power = 0;
    for (const MonsterPlace& place : team) {
        if (const auto monster = g_tab<TAB_Monster>(place.id)) power += monster->MonsterFightValue;
    }
    return power;
}

int64_t idleRate(int stage, int itemId) {
    using DropsByItem = PairIndex<TAB_Drop, &TAB_Drop::DropID, &TAB_Drop::DropItemID>;
    // The stage names a drop id, and drop id and item together find the row; its minimum is the
    // rate. The stage itself must have a row.
    const auto income = DropsByItem::find(g_tab<TAB_Level>(stage)->HangUpReward, itemId);
    return income ? income->MinDropNum : 0;
}

List<int> shownDrops(int stage, int firstStage) {
    List<int> shown;
    for (const TAB_Level& row : g_tab<TAB_Level>().rows(firstStage)) {
        // Rows must come in ascending id for this stop to be right. Each list that is not empty
        // replaces the one before: if stages 3 and 5 have lists, stage 4 shows that of stage 3.
        if (row.id > stage) break;
        if (!row.u_ShowDrop.empty()) shown = row.u_ShowDrop;
    }
    return shown;
}

RowRef<TAB_Level> nextExtraReward(int lastClaimedStage) {
    return findRow<TAB_Level>([&](const auto& row) { return row.id > lastClaimedStage && row.ExtraDropid != 0; });
}

bool beginsArea(int stage) {
    // The subtraction is done in 64 bits so that it cannot overflow. A stage with no row before it
    // begins no area by this test.
    const auto before = g_tab<TAB_Level>(int64_t{stage} - 1);
    return before && before->StageId != g_tab<TAB_Level>(stage)->StageId;
}

OnlineGiftState onlineGiftState(const TAB_HangupTime& gift, int64_t secondsOnline, int64_t claimFlags) {
    // Tested first, because a claimed gift usually has its time reached as well and would
    // otherwise show as claimable.
    if (g_isFinishByIndex(claimFlags, gift.id)) return OnlineGiftState::Claimed;
    return secondsOnline >= gift.Time ? OnlineGiftState::Claimable : OnlineGiftState::Waiting;
}

RowRef<TAB_HangupTime> nextOnlineGift(int64_t claimFlags) {
    return findRow<TAB_HangupTime>([&](const auto& gift) { return !g_isFinishByIndex(claimFlags, gift.id); });
}

}  // namespace tarn

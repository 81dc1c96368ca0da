// Guild skills, member activity, the guild war's rewards and the chests of the earlier boss board.
#pragma once

#include <span>
#include <vector>

#include "data/tables/GuildBattleTables.h"
#include "data/tables/GuildTables.h"

namespace tarn {

/// A row of TAB_GuildSkill or TAB_GuildPvpSkill.
template <class Row>
RowRef<Row> guildSkillRow(int job, int slot, int level) {
    if (slot < 1 || slot > 9 || level < 0 || level > 999) return {};
    return g_tab<Row>(job * int64_t{10000} + slot * 1000 + level);
}

/// Slots are raised in turn. `levels` are those of a job's regular slots; the result counts from 1.
int nextGuildSkillSlot(std::span<const int> levels);
/// The sum of what levels 1 to `level` of a regular slot add.
int64_t guildSkillBonus(int job, int slot, int level);
/// What resetting a job's regular slots gives back, one entry an item.
std::vector<ItemCount> guildSkillRefund(int job, std::span<const int> levels);

/// How far a member is from one activity level to the next, 0 to 1; 1 on the top level.
double memberActivityProgress(int level, int64_t totalActivity);

/// The drop previewed for beating a fort from which that many stars are taken.
int fortWinDrop(const TAB_GuildWarAtk& fort, int starsTaken);

/// The earlier boss board fights the first chapters' bosses, one after the other: as many as its claim flags hold.
inline constexpr int kEarlierBosses = 10;

/// A chest of an earlier boss, opened once that much of its hit points is gone.
struct EarlierChest {
    int threshold = 0;  ///< in percent of the boss's hit points; 100 is the kill
    std::vector<ItemCount> goods;
};

/// The three chests of a chapter's boss: at 30 % the goods of its damage drop, at 60 % those of its spare drop, at the
/// kill those of its kill drop, three at most each.
std::vector<EarlierChest> earlierBossChests(const TAB_GuildLevel& boss);

}  // namespace tarn

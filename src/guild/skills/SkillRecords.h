// The guild skill records of a profession as the skills screen and its popups read them, with their table rows.
#pragma once

#include <vector>

#include "data/tables/GuildTables.h"
#include "guild/rules/Skills.h"
#include "proto/player.pb.h"

namespace tarn {

inline constexpr uint32_t kStatSlots = 6;
inline constexpr uint32_t kGiftSlots = 5;
inline constexpr uint32_t kSpecialGift = 5;

/// By position from 1, one for each slot of the kind; a slot that the guild cache does not hold reads as level 0.
std::vector<player::TRICKINFO> skillRecords(uint32_t profession, SkillKind kind);
/// The stat levels of every profession, by profession from 1.
std::vector<std::vector<uint32_t>> statLevelsOfAll();

RowRef<TAB_GuildSkill> statRow(uint32_t profession, uint32_t sequence, int64_t level);
RowRef<TAB_GuildPvpSkill> giftRow(uint32_t profession, uint32_t sequence, int64_t level);
/// The rows of a sequence, its levels.
int statRowCount(uint32_t profession, uint32_t sequence);
int giftRowCount(uint32_t profession, bool special);

}  // namespace tarn

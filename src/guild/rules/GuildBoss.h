// The boss dungeon's arithmetic: where a chapter stands against the guild's current boss, the hit points and the
// bonus as shown, where the chapter strip scrolls, and what a finished battle is summed up by; and the earlier boss
// board's chests, claim flags and progress.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "proto/battle.pb.h"
#include "proto/faction.pb.h"
#include "proto/item.pb.h"

namespace tarn {

enum class ChapterState { Cleared, Current, Locked };

ChapterState chapterState(uint32_t chapter, uint32_t currentBoss);

/// The share of hit points left, in whole percent: 0 for a cleared chapter, 100 for one not reached, and for the
/// current boss the ceiling, so that only a dead boss shows 0. An unknown maximum counts as untouched.
int bossLifePercent(ChapterState state, int64_t curhp, int64_t maxhp);

/// The damage bonus of `purchases` stacks, each worth `perPurchase` per 10000, written as "6%" or "2.5%".
std::string bossBonusText(uint32_t purchases, int64_t perPurchase);

/// How far, in percent, the strip of `chapters` cells scrolls so that the current boss stands first of the five in
/// view, or the last five show. A strip of five or fewer does not scroll.
float chapterScrollPercent(uint32_t currentBoss, size_t chapters);

/// A boss's records from the highest damage down; equal totals keep their order.
std::vector<faction::LevelLog> byDamage(const faction::Level& level);

/// The unit of either side that dealt the most damage, the first of equals; none when there are no statistics.
std::optional<battle::NoteItem> bestUnit(std::span<const battle::NoteItem> notes);

/// The count of the last award of that item, or 0.
int64_t awardOf(std::span<const item::Award> awards, uint32_t itemId);

/// The member's record among a boss's, or null.
const faction::LevelLog* recordOf(const faction::Level& level, int64_t playerId);

/// Whether chest `chest` (1 to 3) of boss `boss` (from 1) is claimed in the claim-flag word: bit (boss - 1) x 3 +
/// chest, counted from 1. A bit past the word's 32 is never claimed.
bool earlierChestClaimed(uint32_t flags, int boss, int chest);

/// The hit points that the guild has taken off boss `boss`, per 10000: all of those before the current boss, none of
/// those after it, and of the current one its share of the maximum (none while the maximum is unknown).
int64_t earlierBossProgress(uint32_t boss, uint32_t currentBoss, int64_t maxhp, int64_t curhp);

/// The damage of the attacking side: the units that the battle's attacker fields; a unit of neither side counts none.
int64_t attackersDamage(const battle::BattleData& battle);

}  // namespace tarn

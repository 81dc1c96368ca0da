// The boss dungeon's arithmetic: where a chapter stands against the guild's current boss, the hit points and the
// bonus as shown, where the chapter strip scrolls, and what a finished battle is summed up by.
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

}  // namespace tarn

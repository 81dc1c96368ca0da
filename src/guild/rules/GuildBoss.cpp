/*
 * Turns the guild's current boss, its hit points and battle statistics into states, percentages
 * and sums. The functions work on their arguments alone and keep no state, so they can be called
 * in any order. bossLifePercent takes a state such as chapterState gives and looks at the hit
 * points only for the current boss. recordOf returns a pointer into the level passed in, so the
 * record lives no longer than that message.
 */
#include "guild/rules/GuildBoss.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"

namespace tarn {

ChapterState chapterState(uint32_t chapter, uint32_t currentBoss) {
    if (chapter < currentBoss) return ChapterState::Cleared;
    return chapter == currentBoss ? ChapterState::Current : ChapterState::Locked;
}

int bossLifePercent(ChapterState state, int64_t curhp, int64_t maxhp) {
    switch (state) {
        case ChapterState::Cleared: return 0;
        case ChapterState::Locked: return 100;
        case ChapterState::Current: break;
    }
    if (maxhp <= 0) return 100;
    const int64_t left = std::clamp<int64_t>(curhp, 0, maxhp);
    // In integers, so that an exact share is not rounded up by the error of a division, and wide ones, since a hundred
    // times the hit points may pass what 64 bits hold.
    const __int128 wide = left;
    // Adding maxhp - 1 rounds up: 1 of 1000 gives 1099 / 1000 = 1, while an exact 50 of 100 gives
    // 5099 / 100 = 50.
    return static_cast<int>((wide * 100 + maxhp - 1) / maxhp);
}

std::string bossBonusText(uint32_t purchases, int64_t perPurchase) {
    const double percent = static_cast<double>(purchases) * static_cast<double>(perPurchase) / 100;
    return fmt::format("{}%", percent);
}

float chapterScrollPercent(uint32_t currentBoss, size_t chapters) {
    constexpr size_t kInView = 5;
    if (chapters <= kInView) return 0;
    const auto last = static_cast<double>(chapters - kInView);
    // Of 10 chapters, 5 can scroll out of view: boss 4 has 3 cells before it and gives 60, boss 9
    // has 8, is held to 5 and gives 100.
    const double first = std::min<double>(currentBoss > 0 ? currentBoss - 1 : 0, last);
    return static_cast<float>(first * 100 / last);
}

std::vector<faction::LevelLog> byDamage(const faction::Level& level) {
    std::vector<faction::LevelLog> records(level.loglist().begin(), level.loglist().end());
    std::stable_sort(records.begin(), records.end(),
                     [](const faction::LevelLog& a, const faction::LevelLog& b) { return a.hurtsum() > b.hurtsum(); });
    return records;
}

std::optional<battle::NoteItem> bestUnit(std::span<const battle::NoteItem> notes) {
    const battle::NoteItem* best = nullptr;
    for (const battle::NoteItem& note : notes) {
        if (!best || note.hurt() > best->hurt()) best = &note;
    }
    return best ? std::optional(*best) : std::nullopt;
}

int64_t awardOf(std::span<const item::Award> awards, uint32_t itemId) {
    int64_t count = 0;
    for (const item::Award& award : awards) {
        // No early exit, so a later award of the same item replaces an earlier one; counts are not
        // added up.
        if (award.configid() == itemId) count = award.count();
    }
    return count;
}

const faction::LevelLog* recordOf(const faction::Level& level, int64_t playerId) {
    for (const faction::LevelLog& record : level.loglist()) {
        if (record.playerid() == playerId) return &record;
    }
    return nullptr;
}

bool earlierChestClaimed(uint32_t flags, int boss, int chest) {
    constexpr int kBits = 32;
    const int bit = (boss - 1) * 3 + chest;
    // Boss 2, chest 1 is bit 4, read by a shift of 3. Boss 11, chest 2 is bit 32, the last one;
    // chest 3 would be 33, and a shift by 32 is undefined.
    if (boss < 1 || chest < 1 || chest > 3 || bit > kBits) return false;
    return (flags >> (bit - 1)) & 1u;
}

int64_t earlierBossProgress(uint32_t boss, uint32_t currentBoss, int64_t maxhp, int64_t curhp) {
    constexpr int64_t kWhole = 10000;
    if (boss < currentBoss) return kWhole;
    if (boss > currentBoss || maxhp <= 0) return 0;
    // In floating point: hit points times 10000 may pass what 64 bits hold.
    const long double taken =
        static_cast<long double>(maxhp - std::clamp<int64_t>(curhp, 0, maxhp)) / static_cast<long double>(maxhp);
    // The cast cuts off the fraction: 2 of 3 hit points taken gives 6666.
    return std::clamp<int64_t>(static_cast<int64_t>(taken * kWhole), 0, kWhole);
}

int64_t attackersDamage(const battle::BattleData& battle) {
    int64_t total = 0;
    for (const battle::NoteItem& note : battle.notes()) {
        // Notes are matched to the attacker's warriors by unit id.
        const bool attacker = std::ranges::any_of(
            battle.atk().warrior(), [&](const battle::WarriorInfo& unit) { return unit.id() == note.id(); });
        if (attacker) total += note.hurt();
    }
    return total;
}

}  // namespace tarn

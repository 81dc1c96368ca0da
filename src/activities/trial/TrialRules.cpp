/*
 * Pure decisions and table lookups for the trial, with no state of their own. Bosses count from 1,
 * and a boss index of 0 or one past the last means that none is left to fight.
 */
#include "activities/trial/TrialRules.h"

#include "data/tables/HeroTables.h"

namespace tarn {
namespace {
constexpr uint32_t kBosses = 3;
}  // namespace

uint32_t firstShownBoss(uint32_t bossIndex) {
    return bossIndex >= 1 && bossIndex <= kBosses ? bossIndex : kBosses;
}

bool isBossBeaten(uint32_t bossIndex, uint32_t boss) {
    return bossIndex == 0 || bossIndex > boss;
}

TrialChallenge checkChallenge(uint32_t bossIndex, uint32_t selected) {
    // Zero is tested first, as any selected boss is above it and would come out as NotReached.
    // With index 2, boss 1 is Beaten, 2 is Fight and 3 is NotReached; with index 4, bosses 1 to 3
    // are all Beaten.
    if (bossIndex == 0 || selected < bossIndex) return TrialChallenge::Beaten;
    if (selected > bossIndex) return TrialChallenge::NotReached;
    return TrialChallenge::Fight;
}

std::string_view bossName(int showId) {
    if (const auto hero = g_tab<TAB_Hero>(showId)) return hero->s_Name;
    if (const auto monster = g_tab<TAB_Monster>(showId)) return monster->s_Name;
    return {};
}

std::optional<List<MonsterPlace>> bossLineup(const TAB_ExtremeTraining& chapter, uint32_t boss) {
    if (boss < 1 || boss > chapter.u_Monster.size()) return std::nullopt;
    return chapter.u_Monster.nth(boss);
}

int bossShowId(const TAB_ExtremeTraining& chapter, uint32_t boss) {
    return boss >= 1 && boss <= chapter.u_ShowMonster.size() ? chapter.u_ShowMonster.nth(boss) : 0;
}

}  // namespace tarn

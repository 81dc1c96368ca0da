/*
 * Works out the qualifying arena's figures from plain values alone: nothing here keeps state or
 * reads a clock, so the caller passes the moment in. mayChallenge builds on freeAttacksLeft, and
 * the other functions stand alone and may be called in any order.
 */
#include "arena/rules/QualifyingRules.h"

#include <algorithm>
#include <cmath>

namespace tarn {
namespace {
constexpr TextId kAttackWon{832};
constexpr TextId kAttackLost{833};
constexpr TextId kDefenceLost{925};
constexpr TextId kDefenceHeld{924};
}  // namespace

// Falls below zero when more were used than the allowance grants: 5 allowed and 7 used give -2.
int64_t freeAttacksLeft(int64_t allowance, uint32_t used) {
    return allowance - int64_t{used};
}

bool mayChallenge(int64_t allowance, uint32_t used, int64_t tickets) {
    return freeAttacksLeft(allowance, used) >= 1 || tickets >= 1;
}

// The sort is not stable, so rivals of equal power may change places between calls.
void sortRivals(std::vector<PlayerBrief>& rivals) {
    std::ranges::sort(rivals, std::less{}, &PlayerBrief::power);
}

// Started at 100, the wait is 3 at 100, 1 at 102 and none from 103 on. A `now` before `since`
// counts as no time passed, which keeps the wait from exceeding the cooldown.
std::optional<int64_t> refreshSecondsLeft(int64_t now, int64_t since) {
    if (since == 0) return std::nullopt;
    const int64_t passed = now - since;
    if (passed >= arenarules::kRefreshCooldown) return std::nullopt;
    return arenarules::kRefreshCooldown - std::max<int64_t>(passed, 0);
}

int64_t seasonSecondsLeft(int64_t seasonStart, double now) {
    const double left = static_cast<double>(seasonStart + arenarules::kSeasonSeconds) - now;
    return left <= 0 ? 0 : static_cast<int64_t>(std::floor(left));
}

LoggedFight loggedFight(bool challenger, bool attackerWon) {
    if (challenger) {
        return attackerWon ? LoggedFight{true, "common_209.png", kAttackWon, "+ "}
                           : LoggedFight{false, {}, kAttackLost, "- "};
    }
    // Left as the game has it: a lost defence shows its points with a "+".
    return attackerWon ? LoggedFight{false, {}, kDefenceLost, "+ "}
                       : LoggedFight{true, "common_210.png", kDefenceHeld, "- "};
}

// The scores are widened before the subtraction because they are unsigned: 1000 falling to 985
// gives -15, not a huge number.
ScoreChanges scoreChanges(uint32_t myScore, uint32_t myScoreBefore, uint32_t rivalScoreBefore, uint32_t rivalScore) {
    const int64_t mine = int64_t{myScore} - int64_t{myScoreBefore};
    return {mine, int64_t{rivalScoreBefore} - int64_t{rivalScore}, mine != 0};
}

}  // namespace tarn

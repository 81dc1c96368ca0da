/*
 * Plain arithmetic on numbers the caller passes in, with no state of its own; only the sweep price
 * reads a table, the kind's ladder.
 */
#include "adventure/dungeons/DungeonRules.h"

#include <algorithm>

#include "data/rules/Vip.h"

namespace tarn {

DungeonRow dungeonRowOf(int difficulty, int cleared, int64_t power, int64_t recommended) {
    // Power is judged first, so even a cleared difficulty is NotOpen when its recommended power is
    // above the player's.
    if (power < recommended) return DungeonRow::NotOpen;
    return difficulty <= cleared ? DungeonRow::Sweep : DungeonRow::Challenge;
}

int forwardDifficulty(int cleared, int difficulties) {
    // With 9 difficulties, 3 cleared gives 4, and 9 cleared stays at 9.
    return std::min(cleared + 1, difficulties);
}

bool mayChallenge(int difficulty, int cleared) {
    return difficulty <= cleared + 1;
}

int64_t boughtSweepsPrice(int kind, int64_t bought, int64_t attempts) {
    int64_t total = 0;
    // With 2 already bought and 3 wanted, adds the prices at steps 2, 3 and 4.
    for (int64_t attempt = 0; attempt < attempts; ++attempt)
        total += nextPurchasePrice(dailyInstanceLadder(kind), bought + attempt);
    return total;
}

float dungeonListPercent(int cleared, int rows) {
    if (rows <= 0) return 0;
    const float before = static_cast<float>(std::max(cleared - 1, 0));
    return std::min((before + 0.85f * before) / static_cast<float>(rows) * 100, 100.f);
}

}  // namespace tarn

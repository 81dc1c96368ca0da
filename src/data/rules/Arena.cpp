/*
 * Looks up betting bands and leaderboard boxes by exact match, and draws the look and pace of
 * bullet comments at random from their tables.
 */
#include "data/rules/Arena.h"

#include "base/ColorText.h"
#include "base/Error.h"
#include "base/Strings.h"

namespace tarn {

std::optional<double> leftBetShare(int leftOdds, int rightOdds) {
    const auto band = findRow<TAB_ChampionGambling>(
        [&](const auto& row) { return row.LeftOdds == leftOdds && row.RightOdds == rightOdds; });
    if (!band) return std::nullopt;
    // The middle of the band's range; the sum becomes a double before it is halved, so 40 and 61
    // give 50.5.
    return static_cast<double>(band->u_LeftRatio.min + band->u_LeftRatio.max) / 2;
}

Color drawBulletColor(RandomGenerator& random) {
    return g_getColorOfRGB(random.pick(g_tabSrc<TAB_BulletColor>()).s_Color);
}

double drawBulletSeconds(RandomGenerator& random) {
    const auto rows = g_tabSrc<TAB_BulletSpeed>();
    // The inner draw sets the upper limit of the outer one, which favours low rows: of two rows,
    // the first comes up three times in four.
    const TAB_BulletSpeed& row = rows.nth(random.between(1, random.between(1, rows.count())));
    const auto seconds = parseReal(row.s_Speed);
    // The speed is stored as text, so a bad cell shows only here, when its row is drawn.
    if (!seconds) fail("row {} of TAB_BulletSpeed is no number", row.id);
    return *seconds;
}

bool boardHasBoxes(int board) {
    return static_cast<bool>(findRow<TAB_RankReward>([&](const auto& row) { return row.RankId == board; }));
}

RowRef<TAB_RankReward> findBoardBox(int board, int boxIndex) {
    return findRow<TAB_RankReward>([&](const auto& row) { return row.RankId == board && row.Order == boxIndex; });
}

}  // namespace tarn

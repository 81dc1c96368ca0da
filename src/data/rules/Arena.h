// Tournament rounds, odds and bullet comments, and the leaderboards' boxes.
#pragma once

#include "base/Color.h"
#include "base/Random.h"
#include "data/tables/ArenaTables.h"

namespace tarn {

/// A row of TAB_ChampionRule or TAB_LadderRule; none between tournaments.
template <class Row>
RowRef<Row> findTournamentRound(int stage, int round) {
    return findRow<Row>([&](const Row& row) { return row.Stage == stage && row.Round == round; });
}

/// The percentage of bets on the left side that a pair of odds stands for.
std::optional<double> leftBetShare(int leftOdds, int rightOdds);

Color drawBulletColor(RandomGenerator& random);
/// The time that a comment takes to cross. Earlier rows are likelier.
double drawBulletSeconds(RandomGenerator& random);

bool boardHasBoxes(int board);
RowRef<TAB_RankReward> findBoardBox(int board, int boxIndex);

}  // namespace tarn

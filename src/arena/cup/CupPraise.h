// Praise in the arena and the champion cups, from the hub's podium or a ranking: its limits, and what an accepted one
// brings.
#pragma once

#include <cstdint>

#include "proto/item.pb.h"
#include "widgets/ranking/PraiseAwards.h"

namespace tarn {

/// Refuses, with its toast, a praise on the board of that TAB_Thumbsup row past the day's limit, or past the board's
/// praised places when asked to.
bool mayPraise(int board, uint32_t praisedToday, uint32_t rank, bool checkPlaces);
/// The same for a champion cup.
bool mayPraiseCup(bool crossServer, uint32_t rank, bool checkPlaces);
/// The awards shown, and the place's new count and the day's praises given in the cup's model.
void takeCupPraise(bool crossServer, uint32_t rank, const PraiseAwards& awards, uint32_t praisedToday);

}  // namespace tarn

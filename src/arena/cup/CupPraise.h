// Praise in the arena and the champion cups, from the hub's podium or a ranking: its limits, and what an accepted one
// brings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "proto/item.pb.h"
#include "widgets/ranking/PraiseAwards.h"

namespace tarn {

class Widget;
struct PlayerBrief;

/// A place of a cup's ranking: a medal for the first three, the number for the others, and "not ranked" for none, in
/// the row's "Image_rank_all" and "Text_rank_all" followed by `suffix`.
void showRank(Widget& row, std::string_view suffix, uint32_t rank);
/// "积分：2200".
std::string scoreText(uint32_t score);
/// A row of a cup's ranking: the player's name, power, head, place and score (in the label named `scoreLabel`), and
/// the place's praises with its praise button pressable only where the entry says it may be praised. What a tap on the
/// button or the head does is the screen's.
void drawRankedPlayer(Widget& row, const PlayerBrief& entry, std::string_view scoreLabel);

/// Refuses, with its toast, a praise on the board of that TAB_Thumbsup row past the day's limit, or past the board's
/// praised places when asked to.
bool mayPraise(int board, uint32_t praisedToday, uint32_t rank, bool checkPlaces);
/// The same for a champion cup.
bool mayPraiseCup(bool crossServer, uint32_t rank, bool checkPlaces);
/// The awards shown, and the place's new count and the day's praises given in the cup's model.
void takeCupPraise(bool crossServer, uint32_t rank, const PraiseAwards& awards, uint32_t praisedToday);

}  // namespace tarn

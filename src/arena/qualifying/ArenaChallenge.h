// A challenge of the qualifying arena, from the arena screen or a rival's detail: it is refused without a free attack
// or a ticket; its reply starts the battle, or with skipping on shows the result at once, and asks for the ranking and
// the standing again. The reply is taken whether or not the screen that sent it is still open.
#pragma once

#include "arena/model/Briefs.h"

namespace tarn {

/// Whether a challenge shows its result at once rather than its battle; the arena screen's box sets it.
inline bool g_arenaSkipsBattles = false;

/// Whether the player has a free attack or a ticket; otherwise says that tickets are short.
bool checkArenaAttack();
/// The purchase of tickets for diamonds, as many as they pay for.
void openTicketPurchase();
/// Sends the challenge of `rival`, whose brief the result reads, after `checkArenaAttack`. Returns whether it went.
bool challengeRival(const PlayerBrief& rival);

}  // namespace tarn

// The chaos realm's challenge counts as the player record and the VIP rows give them, and the way to buy challenges,
// which the realm's screen and a realm's levels share.
#pragma once

#include "island/chaos/ChaosRules.h"

namespace tarn {

/// The counts of now. An allowance without a row for the player's VIP level counts as none.
ChaosCounts chaosCounts();

class Label;

/// The free challenges left over the day's allowance, and the purchases left, as the realm's screens show them.
void drawChaosCounts(Label& free, Label& purchases);

/// Says why no purchase starts, or opens the quantity dialog at the ladder's prices from the purchases made today.
void buyChaosChallenges();

}  // namespace tarn

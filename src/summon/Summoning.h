// A summon as the hall and the reveal's again button make it: the checks, the confirmation in diamonds, the request,
// and the reveal that its reply opens. And the player's skip setting of the reveal's intro.
#pragma once

#include "summon/rules/Pools.h"

namespace tarn {

/// What the player holds now.
SummonPurse currentPurse();
/// When the pool's next free single summon is due, in local seconds.
double nextFreeTime(Pool pool);
bool isFreeDueNow(Pool pool);

/// Runs the checks of the pool and sends its summon, or says why not. A reply that holds the heroes opens the reveal.
void summon(Pool pool, Draw draw);

/// Whether the reveal skips its intro, kept on the device for each player.
bool skipsIntro();
void setSkipsIntro(bool skip);

}  // namespace tarn

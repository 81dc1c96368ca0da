// What the red envelopes' screen decides from an envelope: whether a tap grabs it, the order of the grid, and the best
// grab once every share is taken.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cache/GuildCache.h"

namespace tarn {

int sharesLeft(const GuildRedPack& envelope);
/// A share is left, the time is not over and the player has none yet; otherwise a tap only shows the envelope.
bool canGrab(const GuildRedPack& envelope, int64_t now);
/// Those whose time is not over: the grabbable first, then those the player has a share of, then those all taken;
/// envelopes of one kind keep the order in which they are held.
std::vector<const GuildRedPack*> gridOrder(const std::vector<GuildRedPack>& envelopes, int64_t now);
/// The first of the largest grabs, once no share is left.
std::optional<size_t> bestGrab(const GuildRedPack& envelope);

}  // namespace tarn

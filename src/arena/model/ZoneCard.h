// The card of a player of another server, for the card screen, made from the zone's look at him.
#pragma once

#include <memory>

#include "proto/player.pb.h"
#include "proto/zone.pb.h"

namespace tarn {

/// Its player id is 0: the card acts on no player of this server.
std::shared_ptr<const player::MSG_PLAYER_LOOK_RESP> zoneCardOf(const zone::MSG_ZONE_ARENA_LOOK_RESP& look);

}  // namespace tarn

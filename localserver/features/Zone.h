// What the zone's modes share on this server: the role and the cast are known there by an actor id of their own.
#pragma once

#include <cstdint>

namespace tarn::server {

inline constexpr uint32_t kZoneActorBase = 700000;

inline uint32_t zoneActorOf(uint32_t playerId) {
    return kZoneActorBase + playerId;
}

}  // namespace tarn::server

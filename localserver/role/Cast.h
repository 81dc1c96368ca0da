// The other players: a fixed cast for rankings, arenas, friends and guilds. They are made afresh at every start.
#pragma once

#include <cstdint>
#include <vector>

#include "localserver/role/Role.h"

namespace tarn::server {

/// For World::role(), from the highest level to the lowest.
std::vector<uint32_t> castIds();
bool isCastMember(uint32_t roleId);
bool isCastName(std::string_view name);

void dressCastMember(Role& role, uint32_t roleId);

/// The figure that stands for a player on a podium, the same on every board and at every place: the one he wears.
/// The cast wear the figures of the heroes whose faces their heads are.
uint32_t podiumFigureOf(const player::Player& player);

}  // namespace tarn::server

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

/// The main line's stages that a member of the cast has passed: as many for each of his levels, on every board that
/// counts stages.
int64_t castStagesPassed(const Role& member);

/// How long ago a member of the cast went offline, 0 while he is online: the same on his guild's roster, in a friend
/// list and wherever else he is seen. Some are online; the first guild's chairman has been away long enough to be
/// impeached.
int64_t castAwaySeconds(uint32_t roleId);

/// The figure that stands for a player on a podium, the same on every board and at every place: the one he wears.
/// The cast wear the figures of the heroes whose faces their heads are.
uint32_t podiumFigureOf(const player::Player& player);

}  // namespace tarn::server

// The world's guilds, for the features that guilds share: the boss dungeon and the war.
#pragma once

#include "localserver/role/Role.h"
#include "proto/faction.pb.h"
#include "proto/ranking.pb.h"

namespace tarn::server {

/// The role's guild; refuses the request when it has none.
faction::Faction& ownGuild(Role& role);
faction::MSG_FACTION_MEMBER_RESP& membersOf(uint32_t guildId);
/// Null for a guild that is not.
faction::Faction* findGuild(uint32_t guildId);
/// The board of the guilds, by power.
inline constexpr uint32_t kGuildBoard = 16;
ranking::MSG_RANKING_INFO_RESP guildRanking();
/// The chapter of the boss dungeon that the guild fights, from 1.
uint32_t currentGuildBoss(uint32_t guildId);

}  // namespace tarn::server

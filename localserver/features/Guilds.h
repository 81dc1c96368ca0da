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
/// The guild whose roster holds the player, the cast's included; null for one in none.
const faction::Faction* guildOfMember(uint32_t playerId);
/// The board of the guilds, by power.
inline constexpr uint32_t kGuildBoard = 16;
ranking::MSG_RANKING_INFO_RESP guildRanking();
/// What a guild task of that kind counts, as TAB_GuildActive names it.
enum class GuildTask { BossBonus = 1, Skill = 2, BossChallenge = 3, ShopPurchase = 4, Donation = 5, Envelope = 6 };
/// A deed of a task's kind (with its parameter, such as a donation's kind) counts towards the role's guild tasks; a
/// task done gives its activity once.
void countGuildTask(Role& role, GuildTask kind, int parameter = 0);
/// The chapter of the boss dungeon that the guild fights, from 1.
uint32_t currentGuildBoss(uint32_t guildId);
/// The cast's guild that the player joins first, and the chapter of the boss dungeon that it has fought its way to.
inline constexpr uint32_t kSeasonedGuild = 101;
inline constexpr uint32_t kSeasonedChapter = 3;

}  // namespace tarn::server

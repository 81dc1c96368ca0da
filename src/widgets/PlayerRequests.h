// The small requests that many screens share. The app-wide reply handler opens what their replies bring.
#pragma once

#include <cstdint>
#include <optional>

#include "base/TableText.h"
#include "proto/chat.pb.h"

namespace tarn {

/// Asks for the replay of a stored battle.
void g_fightVideo(uint64_t battleId);

/// Asks for another player's card; by default on the player's own server.
void g_look_other_player(uint32_t playerId, std::optional<uint32_t> serverInstance = {});

enum class ShareKind { HeroOrText = 1, AdventureInvitation = 2, BattleReport = 3, GuildInvitation = 4 };

/// The request that posts a record to a chat channel, for a sender that waits for its reply.
chat::MSG_CHAT_CHANNEL_REQ shareRequest(TextTable data, ShareKind kind, chat::CHANNEL channel = chat::CHANNEL_WORLD,
                                        uint32_t playerId = 0);
/// Posts a record to a chat channel.
void g_shareMsg(TextTable data, ShareKind kind, chat::CHANNEL channel = chat::CHANNEL_WORLD, uint32_t playerId = 0);

}  // namespace tarn

/*
 * Builds small protobuf requests and sends them without waiting for a reply. Building a share is
 * separate from sending it, so g_shareMsg and senders with their own reply handling use the same
 * message.
 */
#include "widgets/PlayerRequests.h"

#include "cache/PlayerRecord.h"
#include "net/NetWorkManager.h"
#include "proto/player.pb.h"

namespace tarn {

void g_fightVideo(uint64_t battleId) {
    player::MSG_PLAYER_PLAY_BACK_REQ request;
    request.set_battleid(battleId);
    NetWorkManager::sendMsg(request);
}

void g_look_other_player(uint32_t playerId, std::optional<uint32_t> serverInstance) {
    player::MSG_PLAYER_LOOK_REQ request;
    request.set_playerid(playerId);
    // Only an absent instance falls back to the player's own; a given 0 is sent as 0.
    request.set_instance(serverInstance.value_or(static_cast<uint32_t>(g_player.instance)));
    request.set_linetype(Lineup::kMainType);
    NetWorkManager::sendMsg(request);
}

chat::MSG_CHAT_CHANNEL_REQ shareRequest(TextTable data, ShareKind kind, chat::CHANNEL channel, uint32_t playerId) {
    chat::MSG_CHAT_CHANNEL_REQ request;
    request.set_channel(channel);
    request.set_context("");
    // The record travels in param, not in context: a battle report becomes a table with _type 3
    // and the record under data.
    request.set_param(tableToStr({{"_type", static_cast<int>(kind)}, {"data", std::move(data)}}));
    request.set_playerid(playerId);
    return request;
}

void g_shareMsg(TextTable data, ShareKind kind, chat::CHANNEL channel, uint32_t playerId) {
    NetWorkManager::sendMsg(shareRequest(std::move(data), kind, channel, playerId));
}

}  // namespace tarn

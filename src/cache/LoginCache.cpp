/*
 * Replaces the servers, the roles and the last server's id together from either of two login
 * replies, and answers lookups over them.
 */
#include "cache/LoginCache.h"

#include "cache/Records.h"

namespace tarn {

bool isNewOrRecommended(const login::Server& server) {
    constexpr uint32_t kNew = 1, kRecommended = 2;
    return server.flag() == kNew || server.flag() == kRecommended;
}

const login::Server* LoginCache::getServerInfoById(int64_t serverId) {
    return findRecord(servers(), &login::Server::id, serverId);
}

const login::Server* LoginCache::getLastServer() {
    // A last server that is in the list is returned even when closed. Only the fallback skips
    // closed ones, and it takes the first match in reply order.
    if (const login::Server* last = getServerInfoById(current().m_lastServer)) return last;
    for (const login::Server& server : servers()) {
        if (isNewOrRecommended(server) && server.status() != login::closed) return &server;
    }
    return nullptr;
}

const login::Actor* LoginCache::serverIsHaveRole(int64_t serverId) {
    return findRecord(actors(), &login::Actor::serverid, serverId);
}

template <class Reply>
bool LoginCache::take(const Reply* reply) {
    if (!reply) return false;
    m_servers = copyRecords(reply->servers());
    m_actors = copyRecords(reply->account().actors());
    m_lastServer = reply->account().last_server();
    return true;
}

bool LoginCache::onMessage(const Inbound& message) {
    // `take` returns false on null, so the second reply type is tried only when the first did not
    // match.
    return take(message.success<login::MSG_LOGIN_LOGIN_ACCOUNT_RESP>()) ||
           take(message.success<login::MSG_LOGIN_AUTOENTER_GAME_RESP>());
}

}  // namespace tarn

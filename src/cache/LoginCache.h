// The servers and the account's roles, from the last login reply. Unlike the other caches it outlasts a login.
#pragma once

#include <vector>

#include "cache/Cache.h"
#include "proto/login.pb.h"

namespace tarn {

class LoginCache final : public Cache<LoginCache> {
public:
    static const std::vector<login::Server>& servers() { return current().m_servers; }
    static const std::vector<login::Actor>& actors() { return current().m_actors; }

    /// Each is null when there is none.
    static const login::Server* getServerInfoById(int64_t serverId);
    /// The server played or picked last, or else the first open one that is new or recommended.
    static const login::Server* getLastServer();
    static const login::Actor* serverIsHaveRole(int64_t serverId);
    static void setLastServer(uint32_t serverId) {
        modify([serverId](LoginCache& self) { self.m_lastServer = serverId; });
    }
    /// The server that the player goes on to; a name is kept when none is given.
    static void setServer(int64_t serverId, std::optional<std::string> name = {}) {
        modify([&](LoginCache& self) {
            self.g_serverid = serverId;
            if (name) self.g_server_name = std::move(*name);
        });
    }

    bool onMessage(const Inbound& message) override;

    /// The server on the login screen's panel; the player record then replaces the id by its own.
    int64_t g_serverid = 0;
    std::string g_server_name;

private:
    template <class Reply>
    bool take(const Reply* reply);

    std::vector<login::Server> m_servers;
    std::vector<login::Actor> m_actors;
    uint32_t m_lastServer = 0;
};

bool isNewOrRecommended(const login::Server& server);

}  // namespace tarn

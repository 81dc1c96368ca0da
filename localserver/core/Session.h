// One client's connection as the handlers see it: who is logged in, and the way back to them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/Packet.h"

namespace tarn::server {

class Role;

class Session {
public:
    Session();
    virtual ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Runs a request's handler, then sends the pushes that it caused and its reply.
    void answer(const Packet& request);

    /// At once. A handler pushes through Role::push instead, which a refusal takes back.
    template <ServerMessage Message>
    void send(const Message& message) {
        sendPacket(encodePacket(message));
    }
    virtual void sendPacket(std::string_view packet) = 0;

    /// Refuses the request when no role is chosen.
    Role& role() const;
    void leaveRole();
    /// Sends the notice that ends a login, and ends it.
    void kick(int32_t code);

    std::string account;  ///< empty before the login
    uint32_t serverId = 0;
    uint32_t roleId = 0;
    /// From the enter-scene request on; only then is the client told of changes.
    bool inScene = false;
};

}  // namespace tarn::server

/*
 * Answers a client's packet from a scripted outcome or a registered handler, and turns a failure
 * into a reply that carries a code. A session joins the world's list when constructed and leaves
 * it when destroyed, so a current World is needed at both moments.
 */
#include "localserver/core/Session.h"

#include "localserver/core/World.h"
#include "proto/login.pb.h"

namespace tarn::server {
namespace {

/// Empty for a request that has no reply.
std::string refusalOf(MessageId request, int32_t code) {
    const ProtoMessage* type = prototypeOf(replyIdOf(request), Sender::Server);
    if (!type || request == msg::MSGID_HERO_DEBUG_REQ) return {};
    const std::unique_ptr<ProtoMessage> reply(type->New());
    setReturnCode(*reply, code);
    return encodePacket(replyIdOf(request), serializePayload(*reply));
}

}  // namespace

Session::Session() {
    World::current().sessions.push_back(this);
}

Session::~Session() {
    std::erase(World::current().sessions, this);
}

void Session::answer(const Packet& request) {
    World& world = World::current();
    std::string reply;
    try {
        // extract() takes out one entry, so two refusals scripted for one request serve the next
        // two. They go before scripted replies, and the throw lands in the catch below.
        if (const auto scripted = world.scriptedRefusals.extract(request.id)) throw Refusal{scripted.mapped()};
        if (auto scripted = world.scriptedReplies.extract(request.id)) return sendPacket(scripted.mapped());
        const auto& handlers = Registry::all().handlers;
        const auto handler = handlers.find(request.id);
        if (handler == handlers.end()) fail("no handler for request {} {}", request.id, messageIdName(request.id));
        // The commit inside transact() sends the pushes, so they reach the client before this
        // reply.
        world.transact([&] { reply = handler->second.answer(*this, request.payload); });
    } catch (const Refusal& refusal) {
        reply = refusalOf(request.id, refusal.code);
    } catch (...) {
        reportCurrentException();
        reply = refusalOf(request.id, msg::ERR_INVAILD_REQUEST);
    }
    // A handler that returns nothing leaves `reply` empty, and sendPacket() is still called.
    sendPacket(reply);
}

Role& Session::role() const {
    require(roleId != 0);
    return World::current().role(roleId);
}

void Session::leaveRole() {
    serverId = 0;
    roleId = 0;
    inScene = false;
}

void Session::kick(int32_t code) {
    login::MSG_LOGIN_CKLICOFFLINE_NOTICE notice;
    notice.set_returncode(code);
    send(notice);
    leaveRole();
    // leaveRole() keeps the account, so it is cleared here.
    account.clear();
}

}  // namespace tarn::server

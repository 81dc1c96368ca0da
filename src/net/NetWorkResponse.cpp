/*
 * Turns a packet into an Inbound by finding the type of its id, parsing the payload with that
 * type's prototype and reading the status from the result. Lookups are cached by id, failed ones
 * too.
 */
#include "net/NetWorkResponse.h"

#include "base/Error.h"
#include "base/Log.h"
#include "proto/qtx.pb.h"

namespace tarn {

std::optional<Inbound> NetWorkResponse::parseMsg(const Packet& packet) {
    // These two need no lookup: they get a null body and code 0, so succeeded() is true for them.
    if (packet.id == qtx::MSGID_KEEPALIVE || packet.id == qtx::MSGID_CLOSE) return Inbound(packet.id, nullptr, 0);

    const Type* type = typeOf(packet.id);
    if (!type) {
        logWarning("dropped a packet with the unregistered id {}", packet.id);
        return std::nullopt;
    }
    std::unique_ptr<ProtoMessage> body = parsePayload(*type->prototype, packet.payload);
    if (!body) {
        reportError(fmt::format("the payload of {} does not decode", messageIdName(packet.id)));
        return std::nullopt;
    }
    // Read before the next line moves the body away.
    const int32_t returnCode = type->status(*body);
    return Inbound(packet.id, std::move(body), returnCode);
}

const NetWorkResponse::Type* NetWorkResponse::typeOf(MessageId id) {
    // A new id starts as an empty optional, which stays when no prototype is found, so the search
    // is not repeated. MSGID_HTTP_REQUEST is left empty on purpose and is dropped like an
    // unregistered id.
    const auto [entry, isNew] = m_types.try_emplace(id);
    if (isNew && id != qtx::MSGID_HTTP_REQUEST) {
        if (const ProtoMessage* prototype = prototypeOf(id, Sender::Server))
            entry->second.emplace(Type{prototype, StatusReader(*prototype)});
    }
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace tarn

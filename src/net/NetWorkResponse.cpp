#include "net/NetWorkResponse.h"

#include "base/Error.h"
#include "base/Log.h"
#include "proto/qtx.pb.h"

namespace tarn {

std::optional<Inbound> NetWorkResponse::parseMsg(const Packet& packet) {
    if (packet.id == qtx::MSGID_KEEPALIVE || packet.id == qtx::MSGID_CLOSE) return Inbound(packet.id, nullptr, 0);

    const ProtoMessage* type = typeOf(packet.id);
    if (!type) {
        logWarning("dropped a packet with the unregistered id {}", packet.id);
        return std::nullopt;
    }
    std::unique_ptr<ProtoMessage> body = parsePayload(*type, packet.payload);
    if (!body) {
        reportError(fmt::format("the payload of {} does not decode", messageIdName(packet.id)));
        return std::nullopt;
    }
    const int32_t returnCode = returnCodeOf(*body);
    return Inbound(packet.id, std::move(body), returnCode);
}

const ProtoMessage* NetWorkResponse::typeOf(MessageId id) {
    const auto [entry, isNew] = m_types.try_emplace(id);
    if (isNew && id != qtx::MSGID_HTTP_REQUEST) entry->second = prototypeOf(id, Sender::Server);
    return entry->second;
}

}  // namespace tarn

// The response registry: which message type parses the payload under each id that the server can send.
#pragma once

#include <optional>
#include <unordered_map>

#include "net/Inbound.h"
#include "net/Packet.h"

namespace tarn {

/// Ids register themselves by the protocol's naming rule when they first arrive, so start-up pays for none.
class NetWorkResponse {
public:
    /// Nothing for an id without a type, which is logged, and for a payload that does not decode, which is reported.
    std::optional<Inbound> parseMsg(const Packet& packet);

private:
    struct Type {
        const ProtoMessage* prototype;
        StatusReader status;
    };
    /// Null for an id without a type.
    const Type* typeOf(MessageId id);

    std::unordered_map<MessageId, std::optional<Type>> m_types;
};

}  // namespace tarn

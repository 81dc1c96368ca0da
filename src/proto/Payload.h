// Between the payload of a packet and a message whose type is known only by its id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "proto/MessageId.h"

namespace google::protobuf {
class Message;
}

namespace tarn {

using ProtoMessage = google::protobuf::Message;

enum class Sender { Client, Server };

/// The empty message of the type that `sender` sends under `id`. Null for an unknown id, an id that travels with an
/// empty payload, and a game id of the other direction.
const ProtoMessage* prototypeOf(MessageId id, Sender sender);

/// A new message of the prototype's type; null when the bytes are malformed. Missing required fields are no fault: an
/// empty payload, or a refusal with nothing but its code, is a valid message.
std::unique_ptr<ProtoMessage> parsePayload(const ProtoMessage& prototype, std::string_view payload);

/// The bytes of a message, whether or not its required fields are set.
std::string serializePayload(const ProtoMessage& message);

/// The status of a reply or push: 0, success, for one that carries no `returncode`.
std::int32_t returnCodeOf(const ProtoMessage& message);
/// Whether a reply reports success; one that carries no status does.
inline bool succeeded(const ProtoMessage& message) {
    return returnCodeOf(message) == 0;
}

/// Sets the status of a reply or push. Returns false, and changes nothing, for one that carries none.
bool setReturnCode(ProtoMessage& message, std::int32_t code);

}  // namespace tarn

// Between the payload of a packet and a message whose type is known only by its id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "proto/MessageId.h"

namespace google::protobuf {
class FieldDescriptor;
class Message;
class Reflection;
}  // namespace google::protobuf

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

/// Reads the status of the messages of one type, finding where the type keeps it once rather than for each message.
class StatusReader {
public:
    explicit StatusReader(const ProtoMessage& prototype);
    /// `message` is of the prototype's type.
    std::int32_t operator()(const ProtoMessage& message) const;

private:
    const google::protobuf::FieldDescriptor* m_field = nullptr;
    const google::protobuf::Reflection* m_reflection = nullptr;
    bool m_unsigned = false;
};

/// The status of a reply or push: 0, success, for one that carries no `returncode`.
std::int32_t returnCodeOf(const ProtoMessage& message);
/// The same, read straight from a message of a known type.
template <class T>
std::int32_t returnCodeOf(const T& message) requires requires {
    T::kReturncodeFieldNumber;
}
{
    // The status is always the first field; a battle record's `returncode`, its outcome, is not.
    if constexpr (T::kReturncodeFieldNumber == 1) {
        return static_cast<std::int32_t>(message.returncode());
    } else {
        return 0;
    }
}
/// Whether a reply reports success; one that carries no status does.
inline bool succeeded(const ProtoMessage& message) {
    return returnCodeOf(message) == 0;
}

/// Sets the status of a reply or push. Returns false, and changes nothing, for one that carries none.
bool setReturnCode(ProtoMessage& message, std::int32_t code);

}  // namespace tarn

// The id in a packet's header, and the way from a message type to it. Light: it needs no protobuf header.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "proto/msg.h"

namespace tarn {

/// A value of msg::MSGID or of the gateway's qtx::MSGID or, coming from the wire, of neither.
using MessageId = std::uint16_t;

constexpr MessageId kFirstRequestId = 10000;
constexpr MessageId kFirstReplyId = 20000;

constexpr bool isRequestId(MessageId id) {
    return id >= kFirstRequestId && id < kFirstReplyId;
}

/// The id under which a game request is answered.
constexpr MessageId replyIdOf(MessageId request) {
    return static_cast<MessageId>(request + (kFirstReplyId - kFirstRequestId));
}

/// A message that can travel. The build gives each its `kMessageId` by the naming rule; records and the messages of
/// retired features have none.
template <class T>
concept WireMessage = requires {
    T::kMessageId;
};

/// A request.
template <class T>
concept ClientMessage = WireMessage<T> && T::kSentByClient;

/// A reply or a push.
template <class T>
concept ServerMessage = WireMessage<T> && !T::kSentByClient;

struct NamedMessageId {
    MessageId id;
    std::string_view name;
};

/// Every id of the gateway and of the game, in ascending order.
std::span<const NamedMessageId> allMessageIds();

/// "MSGID_ITEM_SELL_REQ"; empty for a number that is no id.
std::string_view messageIdName(MessageId id);

}  // namespace tarn

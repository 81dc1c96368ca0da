// A reply or push from the game server, as every receiver gets it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "base/Service.h"
#include "proto/MessageId.h"
#include "proto/Payload.h"

namespace tarn {

/// Hears every id that a receiver asks a message about, whatever the message was: the ids that the client listens
/// for at the moment. The fuzzer aims its replies with it.
class ListenedIds : public Service<ListenedIds> {
public:
    explicit ListenedIds(std::function<void(MessageId)> hear) : m_hear(std::move(hear)) {}

    static void note(MessageId id) {
        if (available()) current().m_hear(id);
    }

private:
    std::function<void(MessageId)> m_hear;
};

/// Immutable and cheap to copy: a copy keeps the parsed message alive.
class Inbound {
public:
    /// `body` is of the type that travels under `id`, or null for an id without one.
    Inbound(MessageId id, std::shared_ptr<const ProtoMessage> body, int32_t returnCode)
        : m_body(std::move(body)), m_returnCode(returnCode), m_id(id) {}

    /// A message that did not come from the wire.
    template <ServerMessage T>
    static Inbound of(T message) {
        const int32_t code = returnCodeOf(message);
        return {T::kMessageId, std::make_shared<const T>(std::move(message)), code};
    }

    MessageId id() const { return m_id; }
    /// Whether it has one of these ids.
    template <class... Ids>
    bool is(Ids... ids) const {
        (ListenedIds::note(static_cast<MessageId>(ids)), ...);
        return ((m_id == static_cast<MessageId>(ids)) || ...);
    }
    /// 0, also for a message that carries no status, or a value of msg::ERRORNO.
    int32_t returnCode() const { return m_returnCode; }
    bool succeeded() const { return m_returnCode == 0; }

    /// The message when it is a `T`, whatever its status; else null.
    template <ServerMessage T>
    const T* as() const {
        return is(T::kMessageId) ? static_cast<const T*>(m_body.get()) : nullptr;
    }
    /// The message when it is a `T` that reports success; else null.
    template <ServerMessage T>
    const T* success() const {
        return succeeded() ? as<T>() : nullptr;
    }
    /// Like as(), for keeping.
    template <ServerMessage T>
    std::shared_ptr<const T> share() const {
        const T* message = as<T>();
        return message ? share(*message) : nullptr;
    }
    /// Keeps a part of this message, such as a battle record, without copying it.
    template <class Part>
    std::shared_ptr<const Part> share(const Part& part) const {
        return {m_body, &part};
    }

    /// For code that reads a message by reflection. Null for the gateway's close notice.
    const ProtoMessage* body() const { return m_body.get(); }

private:
    std::shared_ptr<const ProtoMessage> m_body;
    int32_t m_returnCode;
    MessageId m_id;
};

}  // namespace tarn

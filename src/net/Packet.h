// The game packet: a signed 32-bit payload length and an unsigned 16-bit id, both big-endian, then the payload.
// A length of 0 or below carries no payload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "proto/MessageId.h"
#include "proto/Payload.h"

namespace tarn {

inline constexpr size_t PACKET_PAYLOAD_LEN = 4;
inline constexpr size_t PACKET_MESSAGE_ID_LEN = 2;
inline constexpr size_t PACKET_HEADER_LEN = PACKET_PAYLOAD_LEN + PACKET_MESSAGE_ID_LEN;
/// Far above the largest battle record.
inline constexpr int32_t kMaxPayloadLength = 16 << 20;

struct Packet {
    MessageId id = 0;
    std::string_view payload;
};

std::string encodePacket(MessageId id, std::string_view payload = {});

template <WireMessage T>
std::string encodePacket(const T& message) {
    return encodePacket(T::kMessageId, serializePayload(message));
}

/// Cuts a byte stream back into packets.
class PacketReader {
public:
    void append(std::string_view bytes);
    /// The next whole packet. Its payload is valid until the next append() or clear().
    std::optional<Packet> next();
    /// Whether next() has met a length above kMaxPayloadLength, after which the stream cannot be read on.
    bool broken() const { return m_broken; }
    /// For a new stream.
    void clear();

private:
    std::string m_buffer;
    size_t m_taken = 0;
    bool m_broken = false;
};

}  // namespace tarn

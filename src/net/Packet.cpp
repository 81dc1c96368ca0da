/*
 * Frames payloads for the wire and cuts received bytes back into packets. The owner calls append()
 * with what arrived, then next() until it returns nothing. Payloads are views into the buffer, so
 * next() only advances m_taken, and the used bytes are erased by the following append().
 */
#include "net/Packet.h"

#include "base/Log.h"

namespace tarn {
namespace {

constexpr size_t kLoggedBacklog = 2048;

// Highest byte first: 258 in a width of 2 becomes the bytes 1 and 2.
void appendBigEndian(std::string& bytes, size_t value, size_t width) {
    while (width-- > 0) bytes.push_back(static_cast<char>(value >> (8 * width)));
}

uint32_t readBigEndian(std::string_view bytes) {
    uint32_t value = 0;
    // Without the cast a signed char of 0x80 or above would extend its sign over the bytes already
    // read.
    for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

}  // namespace

std::string encodePacket(MessageId id, std::string_view payload) {
    std::string bytes;
    bytes.reserve(PACKET_HEADER_LEN + payload.size());
    appendBigEndian(bytes, payload.size(), PACKET_PAYLOAD_LEN);
    appendBigEndian(bytes, id, PACKET_MESSAGE_ID_LEN);
    bytes += payload;
    return bytes;
}

void PacketReader::append(std::string_view bytes) {
    if (m_broken) return;
    m_buffer.erase(0, m_taken);
    m_taken = 0;
    m_buffer += bytes;
    if (m_buffer.size() >= kLoggedBacklog) logInfo("{} received bytes are waiting", m_buffer.size());
}

std::optional<Packet> PacketReader::next() {
    const std::string_view waiting = std::string_view(m_buffer).substr(m_taken);
    if (waiting.size() < PACKET_HEADER_LEN) return std::nullopt;

    // Signed on purpose: FF FF FF FF reads as -1, passes the limit below and counts as an empty
    // payload.
    const auto length = static_cast<int32_t>(readBigEndian(waiting.substr(0, PACKET_PAYLOAD_LEN)));
    const auto id = static_cast<MessageId>(readBigEndian(waiting.substr(PACKET_PAYLOAD_LEN, PACKET_MESSAGE_ID_LEN)));
    if (length > kMaxPayloadLength) {
        logWarning("packet {} claims a length of {} bytes", id, length);
        clear();
        // Set after clear(), which resets the flag. From here append() ignores its input until the
        // owner calls clear().
        m_broken = true;
        return std::nullopt;
    }
    const size_t size = length > 0 ? static_cast<size_t>(length) : 0;
    // m_taken has not moved, so the same header is read again when more bytes are there.
    if (waiting.size() < PACKET_HEADER_LEN + size) return std::nullopt;
    m_taken += PACKET_HEADER_LEN + size;
    return Packet{id, waiting.substr(PACKET_HEADER_LEN, size)};
}

void PacketReader::clear() {
    m_buffer.clear();
    m_taken = 0;
    m_broken = false;
}

}  // namespace tarn

/*
 * Gets from an id to a message type by composing the type's full name from the id's name and
 * looking that up among the protobuf types linked into the program. Parsing makes a new message
 * from the prototype found, and the status functions reach the code by reflection, so neither
 * needs to know the concrete type. The prototypes belong to protobuf's factory; callers borrow
 * them and own only what they parse.
 */
#include "proto/Payload.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace tarn {
namespace {

using google::protobuf::FieldDescriptor;

constexpr std::string_view kIdPrefix = "MSGID_";
constexpr int kReturnCodeField = 1;

const ProtoMessage* prototypeNamed(const std::string& fullName) {
    const auto* type = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(fullName);
    return type ? google::protobuf::MessageFactory::generated_factory()->GetPrototype(type) : nullptr;
}

/// "ITEM_SELL_REQ" is item.MSG_ITEM_SELL_REQ.
const ProtoMessage* gamePrototype(std::string_view stem) {
    std::string package(stem.substr(0, stem.find('_')));
    // The letter is taken as unsigned char because tolower is undefined for negative values.
    std::ranges::transform(package, package.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return prototypeNamed(fmt::format("{}.MSG_{}", package, stem));
}

/// One gateway id may serve both a request and its reply.
const ProtoMessage* gatewayPrototype(std::string_view stem, Sender sender) {
    const std::string name = fmt::format("qtx.MSG_{}", stem);
    // For a stem X sent by the client, qtx.MSG_X_REQ is tried first and plain qtx.MSG_X after it.
    const ProtoMessage* ofPair = prototypeNamed(name + (sender == Sender::Client ? "_REQ" : "_RESP"));
    return ofPair ? ofPair : prototypeNamed(name);
}

/// The status is always the first field; a battle record's `returncode`, its outcome, is not.
const FieldDescriptor* returnCodeField(const ProtoMessage& message) {
    const FieldDescriptor* field = message.GetDescriptor()->FindFieldByNumber(kReturnCodeField);
    return field && field->name() == "returncode" ? field : nullptr;
}

// Reflection's getters and setters must match the field's declared type, so each access to the
// code asks this first.
bool isUnsigned(const FieldDescriptor& field) {
    return field.cpp_type() == FieldDescriptor::CPPTYPE_UINT32;
}

}  // namespace

const ProtoMessage* prototypeOf(MessageId id, Sender sender) {
    const std::string_view name = messageIdName(id);
    if (name.empty()) {
        return nullptr;
    }
    const std::string_view stem = name.substr(kIdPrefix.size());
    if (id < kFirstRequestId) {
        return gatewayPrototype(stem, sender);
    }
    // From 10000 to 19999 only the client sends, and above that only the server: 20005 asked for
    // as the client's gives null.
    return isRequestId(id) == (sender == Sender::Client) ? gamePrototype(stem) : nullptr;
}

std::unique_ptr<ProtoMessage> parsePayload(const ProtoMessage& prototype, std::string_view payload) {
    std::unique_ptr<ProtoMessage> message(prototype.New());
    // The parser takes its length as an int, so a larger payload is refused before the cast could
    // spoil it.
    if (payload.size() > std::numeric_limits<int>::max() ||
        !message->ParsePartialFromArray(payload.data(), static_cast<int>(payload.size()))) {
        return nullptr;
    }
    return message;
}

std::string serializePayload(const ProtoMessage& message) {
    return message.SerializePartialAsString();
}

StatusReader::StatusReader(const ProtoMessage& prototype)
    : m_field(returnCodeField(prototype)),
      m_reflection(prototype.GetReflection()),
      m_unsigned(m_field && isUnsigned(*m_field)) {}

std::int32_t StatusReader::operator()(const ProtoMessage& message) const {
    if (!m_field) {
        return msg::ERR_SUCCESS;
    }
    // The cast brings a negative code back from an unsigned field: 4294967295 is read as -1.
    return m_unsigned ? static_cast<std::int32_t>(m_reflection->GetUInt32(message, m_field))
                      : m_reflection->GetInt32(message, m_field);
}

std::int32_t returnCodeOf(const ProtoMessage& message) {
    // The message serves as its own prototype, and the field is looked up anew at each call; for
    // many messages of one type, keep a StatusReader.
    return StatusReader(message)(message);
}

bool setReturnCode(ProtoMessage& message, std::int32_t code) {
    const FieldDescriptor* field = returnCodeField(message);
    if (!field) {
        return false;
    }
    if (isUnsigned(*field)) {
        message.GetReflection()->SetUInt32(&message, field, static_cast<std::uint32_t>(code));
    } else {
        message.GetReflection()->SetInt32(&message, field, code);
    }
    return true;
}

}  // namespace tarn

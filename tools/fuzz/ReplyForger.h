// Builds messages of any type by reflection, with absent, zero, huge and unknown values and empty or long lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Random.h"
#include "proto/Payload.h"

namespace google::protobuf {
class FieldDescriptor;
}

namespace tarn {

/// Every id under which the server can send a message.
std::vector<MessageId> replyIds();

class ReplyForger {
public:
    /// `knownIds` are ids of table rows: a message must be nearly right to get past a handler's first look-up.
    ReplyForger(RandomGenerator& random, std::vector<int> knownIds);

    std::unique_ptr<ProtoMessage> forge(MessageId id);

private:
    using Field = google::protobuf::FieldDescriptor;

    void fill(ProtoMessage& message, int depth);
    void addValue(ProtoMessage& message, const Field& field, int depth);
    int valueCount(const Field& field);
    int64_t integer();
    double real();
    std::string text();
    bool goesWild() { return m_random.chance(m_wildness); }

    RandomGenerator& m_random;
    std::vector<int> m_knownIds;
    /// For the message being built: the share of its values that are absurd, and how many more it may hold.
    double m_wildness = 0;
    int m_valuesLeft = 0;
};

}  // namespace tarn

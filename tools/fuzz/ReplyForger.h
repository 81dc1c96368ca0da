// Builds messages of any type by reflection, with absent, zero, huge and unknown values and empty or long lists.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Random.h"
#include "proto/Payload.h"

namespace google::protobuf {
class FieldDescriptor;
}

namespace tarn {

/// Every id under which the server can send a message.
std::vector<MessageId> replyIds();

/// Ids of table rows: a message must be nearly right to get past a handler's first look-up.
struct KnownIds {
    /// For any number.
    std::vector<int> common;
    /// By the table's name in lower case and without its prefix, such as "hero"; for the fields of the same name.
    std::map<std::string, std::vector<int>, std::less<>> byTable;

    /// The rows of every table that has a row type.
    static KnownIds ofTables();
};

class ReplyForger {
public:
    ReplyForger(RandomGenerator& random, KnownIds knownIds);

    std::unique_ptr<ProtoMessage> forge(MessageId id);

private:
    using Field = google::protobuf::FieldDescriptor;

    void fill(ProtoMessage& message, int depth);
    void addValue(ProtoMessage& message, const Field& field, int depth);
    int valueCount(const Field& field);
    int64_t integer(const Field& field);
    /// The ids of the table that a field names, as in `heroid`, `skillids`, or `configid` of a message `Hero`.
    const std::vector<int>* idsFor(const Field& field);
    double real();
    std::string text();
    bool goesWild() { return m_random.chance(m_wildness); }

    RandomGenerator& m_random;
    KnownIds m_knownIds;
    std::unordered_map<const Field*, const std::vector<int>*> m_idsOfField;
    /// For the message being built: the share of its values that are absurd, and how many more it may hold.
    double m_wildness = 0;
    int m_valuesLeft = 0;
};

}  // namespace tarn

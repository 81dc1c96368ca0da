/*
 * Builds server messages that look plausible to the client, with a share of odd values among them.
 * forge() draws that share and sets a budget of values for the message, then fill() and addValue()
 * call each other down the nested messages, asking valueCount() how many values a field gets and
 * integer(), real() or text() for most of them. Ids come from the client's tables, matched by
 * field name, so that look-ups can succeed and the code behind them runs too.
 */
#include "tools/fuzz/ReplyForger.h"

#include <limits>

#include "data/Tables.h"
#include "data/loader/LoadedTable.h"
#include "data/loader/TableSchema.h"

namespace tarn {
namespace {
// Ends the descent for message types that contain themselves; a message at this depth is left
// empty.
constexpr int kMaxDepth = 8;
constexpr int kMaxValues = 800;
constexpr int kLongList = 150;
constexpr size_t kLongText = 3000;
constexpr double kSuccessShare = 0.85;
/// How often a field that names a table gets one of its ids.
constexpr double kNamedTableShare = 0.6;
constexpr std::string_view kTablePrefix = "TAB_";
constexpr std::string_view kTablesOfCommonIds[] = {"TAB_Item", "TAB_Hero"};
// One is picked for each message: 0 leaves it plausible throughout, 1 makes it odd wherever it can
// be.
constexpr double kWildness[] = {0, 0.05, 0.2, 0.5, 1};

/// A narrower field takes the low bits.
constexpr int64_t kOddIntegers[] = {0,         0,         -1,         255,       65536,    987654321,
                                    INT32_MAX, INT32_MIN, UINT32_MAX, INT64_MAX, INT64_MIN};
constexpr double kOddReals[] = {
    0, -1, 1e30, -1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
constexpr std::string_view kPlainTexts[] = {"1", "tester", "湖畔旅人", "1,2,3", "{[\"id\"]=7}"};
constexpr std::string_view kOddTexts[] = {"",     "%s%n%d", "{}{",     "../../x", "#C(#I(T0 U1)", "\xff\xc0\xe4\xb8",
                                          "\n\n", "🐉",      {"\0", 1}, "-1e999"};

std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

/// "atk_configid" and "skillids" name "config" and "skill".
std::string namedThing(std::string_view fieldName) {
    // Without an underscore rfind() gives npos, and npos + 1 is 0, so the whole name is taken.
    // "id" alone becomes an empty name, which idsFor() deals with.
    std::string name = lowered(fieldName.substr(fieldName.rfind('_') + 1));
    if (name.ends_with("ids")) {
        name.resize(name.size() - 3);
    } else if (name.ends_with("id")) {
        name.resize(name.size() - 2);
    }
    return name;
}
}  // namespace

KnownIds KnownIds::ofTables() {
    KnownIds known;
    for (const TableSchema* schema : tableSchemas()) {
        const LoadedTable& table = Tables::current().table(*schema);
        std::vector<int>& ids = known.byTable[lowered(schema->name.substr(kTablePrefix.size()))];
        for (size_t index = 0; index < table.size(); ++index) ids.push_back(table.id(index));
        if (std::ranges::count(kTablesOfCommonIds, schema->name) != 0) {
            known.common.insert(known.common.end(), ids.begin(), ids.end());
        }
    }
    // A list found by name can then be picked from without a check, as it holds at least one id.
    std::erase_if(known.byTable, [](const auto& table) { return table.second.empty(); });
    return known;
}

std::vector<MessageId> replyIds() {
    std::vector<MessageId> ids;
    for (const NamedMessageId& named : allMessageIds()) {
        if (prototypeOf(named.id, Sender::Server)) ids.push_back(named.id);
    }
    return ids;
}

ReplyForger::ReplyForger(RandomGenerator& random, KnownIds knownIds)
    : m_random(random), m_knownIds(std::move(knownIds)) {}

std::unique_ptr<ProtoMessage> ReplyForger::forge(MessageId id) {
    // The id must have a server message, as those from replyIds() do; for another the prototype is
    // null.
    std::unique_ptr<ProtoMessage> message(prototypeOf(id, Sender::Server)->New());
    m_wildness = m_random.pick(kWildness);
    m_valuesLeft = kMaxValues;
    fill(*message, 0);
    if (m_random.chance(kSuccessShare)) setReturnCode(*message, 0);
    return message;
}

void ReplyForger::fill(ProtoMessage& message, int depth) {
    if (depth == kMaxDepth) return;
    const auto& type = *message.GetDescriptor();
    for (int index = 0; index < type.field_count(); ++index) {
        const Field& field = *type.field(index);
        // The budget is shared by the whole message, so a long list early on can leave later
        // fields empty: 150 elements with four single values each use 750 of the 800, as an
        // element counts as a value too.
        for (int left = valueCount(field); left > 0 && m_valuesLeft > 0; --left) addValue(message, field, depth);
    }
}

int ReplyForger::valueCount(const Field& field) {
    // A single field that goes wild is left out three times in ten. A list that does gets 150
    // elements or none.
    if (!field.is_repeated()) return goesWild() && m_random.chance(0.3) ? 0 : 1;
    if (!goesWild()) return m_random.between(1, 3);
    return m_random.chance(0.3) ? kLongList : 0;
}

void ReplyForger::addValue(ProtoMessage& message, const Field& field, int depth) {
    using Reflection = google::protobuf::Reflection;
    const Reflection& reflection = *message.GetReflection();
    const auto put = [&](auto set, auto add, auto value) {
        (reflection.*(field.is_repeated() ? add : set))(&message, &field, std::move(value));
    };
    --m_valuesLeft;
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return put(&Reflection::SetInt32, &Reflection::AddInt32, integer(field));
        case Field::CPPTYPE_INT64: return put(&Reflection::SetInt64, &Reflection::AddInt64, integer(field));
        case Field::CPPTYPE_UINT32: return put(&Reflection::SetUInt32, &Reflection::AddUInt32, integer(field));
        case Field::CPPTYPE_UINT64: return put(&Reflection::SetUInt64, &Reflection::AddUInt64, integer(field));
        case Field::CPPTYPE_DOUBLE: return put(&Reflection::SetDouble, &Reflection::AddDouble, real());
        case Field::CPPTYPE_FLOAT: return put(&Reflection::SetFloat, &Reflection::AddFloat, real());
        case Field::CPPTYPE_BOOL: return put(&Reflection::SetBool, &Reflection::AddBool, m_random.chance(0.5));
        // Takes a bare number, so values that the enum doesn't declare get in as well.
        case Field::CPPTYPE_ENUM: return put(&Reflection::SetEnumValue, &Reflection::AddEnumValue, integer(field));
        case Field::CPPTYPE_STRING: return put(&Reflection::SetString, &Reflection::AddString, text());
        case Field::CPPTYPE_MESSAGE:
            return fill(field.is_repeated() ? *reflection.AddMessage(&message, &field)
                                            : *reflection.MutableMessage(&message, &field),
                        depth + 1);
    }
}

const std::vector<int>* ReplyForger::idsFor(const Field& field) {
    // A field without a table is remembered too, as null. The pointers lead into m_knownIds, whose
    // lists must therefore stay as they are.
    const auto [known, isNew] = m_idsOfField.try_emplace(&field, nullptr);
    if (!isNew) return known->second;
    std::string thing = namedThing(field.name());
    // "id" or "config_id" says nothing of the table, so the name of the message is used: in a
    // message Hero both name "hero".
    if (thing.empty() || thing == "config") thing = lowered(field.containing_type()->name());
    const auto table = m_knownIds.byTable.find(thing);
    if (table != m_knownIds.byTable.end()) known->second = &table->second;
    return known->second;
}

int64_t ReplyForger::integer(const Field& field) {
    if (goesWild()) return m_random.pick(kOddIntegers);
    if (const std::vector<int>* ids = idsFor(field); ids && m_random.chance(kNamedTableShare)) {
        return m_random.pick(*ids);
    }
    if (!m_knownIds.common.empty() && m_random.chance(0.2)) return m_random.pick(m_knownIds.common);
    // When common ids are known, a field without a table gets one of them in 20 of 100 plain
    // draws, 1 to 5 in 64 and 1 to 120 in 16.
    return m_random.between(1, m_random.chance(0.8) ? 5 : 120);
}

double ReplyForger::real() {
    return goesWild() ? m_random.pick(kOddReals) : m_random.real(0, 100);
}

std::string ReplyForger::text() {
    if (!goesWild()) return std::string(m_random.pick(kPlainTexts));
    return m_random.chance(0.05) ? std::string(kLongText, 'W') : std::string(m_random.pick(kOddTexts));
}

}  // namespace tarn

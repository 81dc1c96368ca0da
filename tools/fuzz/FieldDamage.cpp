/*
 * Changes a protobuf message in place, a random field at a time, and describes each change in a
 * line of text. It works through descriptors and reflection, so it needs no knowledge of the
 * message's type. For each change, Damage lists every place in the message as it now stands,
 * chooses one, and then clears it, fills it, gives it another value or rearranges it as a list.
 * The list of places also supplies values and elements to borrow from elsewhere in the message. It
 * is built anew for each change, as the change before may have freed what its pointers led to.
 */
#include "tools/fuzz/FieldDamage.h"

#include <limits>
#include <variant>

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "base/Error.h"
#include "data/Tables.h"
#include "data/loader/LoadedTable.h"
#include "data/loader/TableSchema.h"

namespace tarn {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Reflection;

/// Of the steps down into a list or a message, the share that damages it as a whole.
constexpr double kWholeShare = 0.25;
/// The share of the changes that pick among all places alike; the others step down field by field, so that the
/// fields near the top are damaged as often as the many below them.
constexpr double kAnyPlaceShare = 0.5;
constexpr int kLongList = 100;
constexpr int kNewElements = 3;
constexpr int kSmallest = 1;
constexpr int kSmall = 20;
constexpr int kUnknownEnumSpan = 5;
constexpr size_t kLongText = 3000;
constexpr size_t kShownText = 24;

/// A narrower field takes the low bits.
constexpr int64_t kHugeIntegers[] = {INT32_MAX, INT32_MIN, UINT32_MAX, INT64_MAX, INT64_MIN, 1'000'000'000'000};
constexpr double kOddReals[] = {
    0, -1, 1e30, -1e300, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
// The text of one zero byte states its length, since a view made from the literal alone would stop
// at that byte and be empty.
constexpr std::string_view kOddTexts[] = {"",     "%s%n%d", "{}{",     "#C(#I(T0 U1)", "\xff\xc0\xe4\xb8",
                                          "\n\n", "🐉",      {"\0", 1}, "../../x"};

using Scalar = std::variant<int64_t, double, bool, std::string>;

/// One field of one message: an element of a list, or the whole field when `index` is -1.
struct Place {
    // Points into the message being damaged and owns nothing, so a Place is good only while that
    // message keeps its structure.
    ProtoMessage* owner = nullptr;
    const FieldDescriptor* field = nullptr;
    int index = -1;
    std::string path;
    /// Among all places, the list or message that holds `owner`, and which element of it that is; -1 for none.
    int holder = -1;
    // Set by collect, for pathOf to climb back up; places made by stepDown carry a ready path
    // instead.
    int holderIndex = -1;

    const Reflection& reflection() const { return *owner->GetReflection(); }
    // An element of a repeated field is not a list, though its field is the same.
    bool isList() const { return field->is_repeated() && index < 0; }
    // Also true of a whole list of messages, so callers that care must ask isList first.
    bool isMessage() const { return field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE; }
    int size() const { return reflection().FieldSize(*owner, field); }
    // Leaves the holder unset.
    Place element(int at) const { return {owner, field, at, fmt::format("{}[{}]", path, at)}; }
};

// The types that `get` returns as int64_t, enums by their number.
bool isInteger(const FieldDescriptor& field) {
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
        case FieldDescriptor::CPPTYPE_INT64:
        case FieldDescriptor::CPPTYPE_UINT32:
        case FieldDescriptor::CPPTYPE_UINT64:
        case FieldDescriptor::CPPTYPE_ENUM: return true;
        default: return false;
    }
}

// The place must hold one value: an element of a list or a single field. A whole list has index
// -1, which reflection cannot read.
Scalar get(const Place& place) {
    const Reflection& r = place.reflection();
    const ProtoMessage& m = *place.owner;
    const FieldDescriptor* f = place.field;
    const int i = place.index;
    const bool list = f->is_repeated();
    switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return int64_t{list ? r.GetRepeatedInt32(m, f, i) : r.GetInt32(m, f)};
        case FieldDescriptor::CPPTYPE_INT64: return int64_t{list ? r.GetRepeatedInt64(m, f, i) : r.GetInt64(m, f)};
        case FieldDescriptor::CPPTYPE_UINT32: return int64_t{list ? r.GetRepeatedUInt32(m, f, i) : r.GetUInt32(m, f)};
        case FieldDescriptor::CPPTYPE_UINT64:
            // A value above INT64_MAX comes out negative here; the cast back in `set` restores the
            // same bits.
            return static_cast<int64_t>(list ? r.GetRepeatedUInt64(m, f, i) : r.GetUInt64(m, f));
        case FieldDescriptor::CPPTYPE_ENUM:
            return int64_t{list ? r.GetRepeatedEnumValue(m, f, i) : r.GetEnumValue(m, f)};
        case FieldDescriptor::CPPTYPE_DOUBLE: return list ? r.GetRepeatedDouble(m, f, i) : r.GetDouble(m, f);
        case FieldDescriptor::CPPTYPE_FLOAT: return double{list ? r.GetRepeatedFloat(m, f, i) : r.GetFloat(m, f)};
        case FieldDescriptor::CPPTYPE_BOOL: return list ? r.GetRepeatedBool(m, f, i) : r.GetBool(m, f);
        case FieldDescriptor::CPPTYPE_STRING: return list ? r.GetRepeatedString(m, f, i) : r.GetString(m, f);
        case FieldDescriptor::CPPTYPE_MESSAGE: break;
    }
    fail("{} holds no single value", place.path);
}

/// Sets an element, a single field, or with `append` a new element at the end of a list.
void set(const Place& place, const Scalar& value, bool append = false) {
    const Reflection& r = place.reflection();
    ProtoMessage* m = place.owner;
    const FieldDescriptor* f = place.field;
    const int i = place.index;
    // Picks one of three members of Reflection, to add, to replace an element or to set a single
    // field. `converted` already has the field's own type, so the cases below differ only in the
    // cast. When appending, the index plays no part.
    const auto put = [&](auto single, auto element, auto add, auto converted) {
        if (append) return (r.*add)(m, f, converted);
        if (f->is_repeated()) return (r.*element)(m, f, i, converted);
        (r.*single)(m, f, converted);
    };
    // Put off until a case asks for it, as std::get throws if `value` holds another kind. The kind
    // must suit the field: int64_t for integers and enums, double for both sorts of real.
    const auto integer = [&] { return std::get<int64_t>(value); };
    switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return put(&Reflection::SetInt32, &Reflection::SetRepeatedInt32, &Reflection::AddInt32,
                       static_cast<int32_t>(integer()));
        case FieldDescriptor::CPPTYPE_INT64:
            return put(&Reflection::SetInt64, &Reflection::SetRepeatedInt64, &Reflection::AddInt64, integer());
        case FieldDescriptor::CPPTYPE_UINT32:
            return put(&Reflection::SetUInt32, &Reflection::SetRepeatedUInt32, &Reflection::AddUInt32,
                       static_cast<uint32_t>(integer()));
        case FieldDescriptor::CPPTYPE_UINT64:
            return put(&Reflection::SetUInt64, &Reflection::SetRepeatedUInt64, &Reflection::AddUInt64,
                       static_cast<uint64_t>(integer()));
        case FieldDescriptor::CPPTYPE_ENUM:
            return put(&Reflection::SetEnumValue, &Reflection::SetRepeatedEnumValue, &Reflection::AddEnumValue,
                       static_cast<int>(integer()));
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return put(&Reflection::SetDouble, &Reflection::SetRepeatedDouble, &Reflection::AddDouble,
                       std::get<double>(value));
        case FieldDescriptor::CPPTYPE_FLOAT:
            return put(&Reflection::SetFloat, &Reflection::SetRepeatedFloat, &Reflection::AddFloat,
                       static_cast<float>(std::get<double>(value)));
        case FieldDescriptor::CPPTYPE_BOOL:
            return put(&Reflection::SetBool, &Reflection::SetRepeatedBool, &Reflection::AddBool, std::get<bool>(value));
        case FieldDescriptor::CPPTYPE_STRING:
            return put(&Reflection::SetString, &Reflection::SetRepeatedString, &Reflection::AddString,
                       std::get<std::string>(value));
        case FieldDescriptor::CPPTYPE_MESSAGE: break;
    }
    fail("{} holds no single value", place.path);
}

std::string shown(const Scalar& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Counts bytes, not characters. The long text of 3000 is reported by its size, so that a
        // line of the report stays readable.
        if (text->size() > kShownText) return fmt::format("a text of {} bytes", text->size());
        return fmt::format("\"{}\"", *text);
    }
    return std::visit([](const auto& each) { return fmt::format("{}", each); }, value);
}

// Keeps references to the message and the generator, which must outlive it.
class Damage {
public:
    Damage(ProtoMessage& root, RandomGenerator& random) : m_root(root), m_random(random) {}

    std::string once() {
        m_places.clear();
        m_notes.clear();
        // Comes before the choice of a place, as both ways of choosing lead to code that searches
        // m_places for values or lists to borrow. The message's type needs at least one field, or
        // there would be nothing to pick.
        collect(m_root, -1, -1);
        const bool anyPlace = m_random.chance(kAnyPlaceShare);
        Place place = anyPlace ? m_random.pick(m_places) : stepDown();
        // Collected places have no path of their own, while stepDown has built one on its way.
        if (anyPlace) place.path = pathOf(place);
        std::string change = changeAt(place);
        // The notes tell of lists filled earlier in the same step, as in `units[1].hp: 5 -> 0,
        // after units: 2 blank elements`.
        for (const std::string& note : m_notes) change += fmt::format(", after {}", note);
        return change;
    }

private:
    std::string changeAt(const Place& place) {
        if (place.isList()) return changeList(place);
        // The index is tested first because HasField must not be asked about a repeated field.
        const bool present = place.index >= 0 || place.reflection().HasField(*place.owner, place.field);
        // A present message is always cleared, and a single value in one case of four. An element
        // keeps its place and only changes value. No element that is a message arrives here, as
        // collect and stepDown go into it instead; ClearField would empty its whole list.
        if (present && (place.isMessage() || (place.index < 0 && m_random.chance(kWholeShare)))) {
            place.reflection().ClearField(place.owner, place.field);
            return place.path + ": absent";
        }
        if (place.isMessage()) {
            // Asking for the mutable message is what creates it.
            place.reflection().MutableMessage(place.owner, place.field);
            return place.path + ": present and empty";
        }
        // An absent field reads as its default, so it too gets a value different in origin from
        // what the message held.
        const Scalar before = get(place);
        set(place, otherValue(place, before));
        // Read back rather than repeated from the value drawn, since the field may have narrowed
        // it: 1'000'000'000'000 put into an int32 is reported as -727379968.
        return fmt::format("{}: {} -> {}", place.path, shown(before), shown(get(place)));
    }

    /// Paths are made only for the places that are damaged, as there are many.
    void collect(ProtoMessage& message, int holder, int holderIndex) {
        const Reflection& reflection = *message.GetReflection();
        const auto& type = *message.GetDescriptor();
        // `number` is the field's position in its type, not its tag.
        for (int number = 0; number < type.field_count(); ++number) {
            const Place place{&message, type.field(number), -1, {}, holder, holderIndex};
            // Where the next place will land, kept for the children to name as their holder. Take
            // a message with an `id` and a list `units` of two messages with one field `hp`: `id`
            // is place 0, `units` is 1, and the two `hp` are 2 and 3, both with holder 1 and with
            // holderIndex 0 and 1.
            const int at = static_cast<int>(m_places.size());
            m_places.push_back(place);
            if (place.field->is_repeated()) {
                for (int index = 0; index < place.size(); ++index) {
                    if (place.isMessage()) {
                        collect(*reflection.MutableRepeatedMessage(&message, place.field, index), at, index);
                    } else {
                        m_places.push_back({&message, place.field, index, {}, holder, holderIndex});
                    }
                }
            } else if (place.isMessage() && reflection.HasField(message, place.field)) {
                // Only a present message is entered. MutableMessage would create an absent one,
                // which would change the message while it is being listed and never end for a type
                // that contains itself.
                collect(*reflection.MutableMessage(&message, place.field), at, -1);
            }
        }
    }

    // Climbs from holder to holder and writes the names on the way back, so the second `hp` of a
    // list `units` becomes `units[1].hp`. The holders are positions in m_places, which must be as
    // collect left it.
    std::string pathOf(const Place& place) const {
        std::string path;
        if (place.holder >= 0) {
            path = pathOf(m_places[static_cast<size_t>(place.holder)]);
            if (place.holderIndex >= 0) path += fmt::format("[{}]", place.holderIndex);
            path += ".";
        }
        path += place.field->name();
        if (place.index >= 0) path += fmt::format("[{}]", place.index);
        return path;
    }

    // Goes down one field per round, each field of a message being equally likely, until it meets
    // a single value, something absent or empty, or the share that is damaged whole.
    Place stepDown() {
        ProtoMessage* message = &m_root;
        std::string prefix;
        while (true) {
            const auto& type = *message->GetDescriptor();
            const Reflection& reflection = *message->GetReflection();
            const FieldDescriptor* field = type.field(m_random.between(0, type.field_count() - 1));
            Place place{message, field, -1, prefix + field->name()};
            if (field->is_repeated()) {
                // An empty list of messages is filled half the time, and three in four of those
                // are then entered, so 37.5% of such lists are stepped into and the rest are
                // returned whole.
                if (place.size() == 0 && place.isMessage() && m_random.chance(0.5)) {
                    // Filled first, so that the fields of a list that is always empty are damaged too.
                    m_notes.push_back(changeList(place));
                }
                // The size is asked again, as the list may just have been filled.
                if (place.size() == 0 || m_random.chance(kWholeShare)) return place;
                place = place.element(m_random.between(0, place.size() - 1));
                if (!place.isMessage()) return place;
                message = reflection.MutableRepeatedMessage(message, field, place.index);
            } else {
                // A present message returned here is cleared by changeAt, and an absent one is
                // created.
                if (!place.isMessage() || !reflection.HasField(*message, field) || m_random.chance(kWholeShare)) {
                    return place;
                }
                message = reflection.MutableMessage(message, field);
            }
            prefix = place.path + ".";
        }
    }

    Scalar otherValue(const Place& place, const Scalar& before) {
        switch (place.field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_DOUBLE:
            case FieldDescriptor::CPPTYPE_FLOAT: return m_random.pick(kOddReals);
            case FieldDescriptor::CPPTYPE_BOOL: return !std::get<bool>(before);
            case FieldDescriptor::CPPTYPE_STRING: return text(place);
            default: return integer(place, std::get<int64_t>(before));
        }
    }

    std::string text(const Place& place) {
        // Where the name has known values, three texts in ten are borrowed from them; of the
        // others, one in ten is the long text and the rest come from kOddTexts.
        if (const auto others = valuesOfTheSameName(place); !others.empty() && m_random.chance(0.3)) {
            return std::get<std::string>(m_random.pick(others));
        }
        return m_random.chance(0.1) ? std::string(kLongText, 'W') : std::string(m_random.pick(kOddTexts));
    }

    int64_t integer(const Place& place, int64_t before) {
        std::vector<int64_t> choices{
            0, -1, -before, before + 1, before - 1, m_random.pick(kHugeIntegers), m_random.between(kSmallest, kSmall)};
        // Known values twice, as they lead deeper.
        const std::vector<Scalar> others = valuesOfTheSameName(place);
        // If the old value is the id of a row in some table, the field may well refer to that
        // table, so ids of its other rows are worth trying: they lead to a row that exists.
        const std::vector<const LoadedTable*> tables = tablesWithRow(before);
        // Seven choices stand already. If both sources have something to give, the two rounds add
        // four, so 4 of 11 choices are known values, before an enum adds its own and the old value
        // is struck out.
        for (int twice = 0; twice < 2; ++twice) {
            if (!others.empty()) choices.push_back(std::get<int64_t>(m_random.pick(others)));
            if (!tables.empty()) {
                // The table has at least one row, the one that tablesWithRow found, so the range
                // is never empty.
                const LoadedTable& table = *m_random.pick(tables);
                choices.push_back(
                    table.id(static_cast<size_t>(m_random.between(0, static_cast<int>(table.size()) - 1))));
            }
        }
        if (place.field->cpp_type() == FieldDescriptor::CPPTYPE_ENUM) {
            const auto& type = *place.field->enum_type();
            choices.push_back(type.value(m_random.between(0, type.value_count() - 1))->number());
            // A list of a closed enum takes no unknown value.
            if (!place.field->is_repeated()) {
                // An unknown value is taken from above the highest listed one, so gaps in the enum
                // do not matter: with 0, 1, 2 and 7 it lies between 8 and 12.
                int highest = 0;
                for (int index = 0; index < type.value_count(); ++index) {
                    highest = std::max(highest, type.value(index)->number());
                }
                choices.push_back(highest + m_random.between(1, kUnknownEnumSpan));
            }
        }
        // Strikes out every copy of the old value, which the sources above may have added more
        // than once.
        std::erase(choices, before);
        return choices.empty() ? 0 : m_random.pick(choices);
    }

    /// Of every field of that name, the message's own type or another.
    std::vector<Scalar> valuesOfTheSameName(const Place& place) const {
        // Repeats are kept, so a value that is common in the message is drawn more often.
        std::vector<Scalar> values;
        for (const Place& other : m_places) {
            // Whole lists and messages are skipped because `get` fails on them.
            if (other.isList() || other.isMessage() || other.field->name() != place.field->name()) continue;
            // Integers of any width and enums lend to one another; other types must match exactly,
            // which lets the callers take the expected kind out of each Scalar.
            if (other.field->cpp_type() != place.field->cpp_type() &&
                !(isInteger(*other.field) && isInteger(*place.field))) {
                continue;
            }
            values.push_back(get(other));
        }
        return values;
    }

    std::vector<const LoadedTable*> tablesWithRow(int64_t id) {
        std::vector<const LoadedTable*> tables;
        // Zero is not looked up as an id, and neither is a number beyond the range of an int, such
        // as 5'000'000'000.
        if (id == 0 || id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return tables;
        // Gathered when first needed and kept for later changes, so the tables must stay loaded
        // for as long as this object is in use.
        if (m_tables.empty()) {
            for (const TableSchema* schema : tableSchemas()) m_tables.push_back(&Tables::current().table(*schema));
        }
        for (const LoadedTable* table : m_tables) {
            if (table->find(id)) tables.push_back(table);
        }
        return tables;
    }

    // Fills an empty list; alters any other in one of six ways. Returns the line for the report.
    // stepDown calls it as well, to fill a list before going into it.
    std::string changeList(const Place& list) {
        const Reflection& reflection = list.reflection();
        const int size = list.size();
        if (size == 0) {
            // Elements of the same type from elsewhere, so that their fields can be damaged in turn.
            std::vector<Place> likes;
            for (const Place& other : m_places) {
                // The element type has to agree, or the copies could not be added. For fields that
                // are not messages, message_type is null on both sides and compares equal.
                if (other.isList() && other.field != list.field && other.field->type() == list.field->type() &&
                    other.field->message_type() == list.field->message_type() && other.size() > 0) {
                    likes.push_back(other);
                }
            }
            const int added = m_random.between(1, kNewElements);
            // Blank elements are the only choice if nothing similar exists, and three in ten cases
            // otherwise.
            if (likes.empty() || m_random.chance(0.3)) {
                for (int count = 0; count < added; ++count) appendBlank(list);
                return fmt::format("{}: {} blank elements", list.path, added);
            }
            const Place& like = m_random.pick(likes);
            for (int count = 0; count < added; ++count) {
                // Drawn separately for each copy, so the same element may be added twice.
                appendCopyOf(list, like.element(m_random.between(0, like.size() - 1)));
            }
            return fmt::format("{}: {} elements like those of {}", list.path, added, pathOf(like));
        }
        const int from = m_random.between(0, size - 1);
        // A list of one has nothing to move.
        switch (m_random.between(0, size == 1 ? 4 : 5)) {
            case 0: reflection.ClearField(list.owner, list.field); return list.path + ": emptied";
            case 1:
                // Runs to the size from before the loop, as list.size() grows with each copy and
                // would never be reached.
                for (int index = 0; index < size; ++index) appendCopy(list, index);
                return fmt::format("{}: doubled to {}", list.path, list.size());
            case 2: {
                // Long, but no more than twice the whole message.
                size_t budget = m_root.ByteSizeLong();
                // The budget is the message's size before any copy was added: 1000 bytes allow 20
                // more elements of 50 bytes. Elements that take no bytes never use it up, and
                // there the limit on length ends the loop.
                while (list.size() < kLongList && budget > 0) {
                    const int copied = m_random.between(0, size - 1);
                    // Capped at what is left, because the budget is unsigned and would wrap round
                    // to a huge number.
                    budget -= std::min(budget, bytesOf(list.element(copied)));
                    appendCopy(list, copied);
                }
                return fmt::format("{}: made long, {} elements", list.path, list.size());
            }
            case 3:
                // Reflection removes only from the end, so the element is carried there first.
                move(list, from, size - 1);
                reflection.RemoveLast(list.owner, list.field);
                return fmt::format("{}: [{}] dropped", list.path, from);
            case 4:
                appendCopy(list, from);
                // The copy is added at index `size` and carried back to stand beside its original:
                // a b c with `from` 1 becomes a b c b, then a b b c.
                move(list, size, from + 1);
                return fmt::format("{}: [{}] repeated", list.path, from);
            default: {
                // The step is at least 1 and less than the size, so `to` never equals `from`. In a
                // list of four, from 3 with a step of 2 gives (3 + 2) % 4 = 1.
                const int to = (from + m_random.between(1, size - 1)) % size;
                move(list, from, to);
                return fmt::format("{}: [{}] moved to [{}]", list.path, from, to);
            }
        }
    }

    static size_t bytesOf(const Place& element) {
        if (!element.isMessage()) return sizeof(int64_t);
        return element.reflection().GetRepeatedMessage(*element.owner, element.field, element.index).ByteSizeLong();
    }

    static void appendBlank(const Place& list) {
        switch (list.field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_MESSAGE: list.reflection().AddMessage(list.owner, list.field); return;
            case FieldDescriptor::CPPTYPE_ENUM:
                // The first value listed, not a plain 0, since a closed enum need not have a 0.
                return set(list, int64_t{list.field->enum_type()->value(0)->number()}, true);
            case FieldDescriptor::CPPTYPE_DOUBLE:
            case FieldDescriptor::CPPTYPE_FLOAT: return set(list, 0.0, true);
            case FieldDescriptor::CPPTYPE_BOOL: return set(list, false, true);
            case FieldDescriptor::CPPTYPE_STRING: return set(list, std::string(), true);
            default: return set(list, int64_t{0}, true);
        }
    }

    static void appendCopy(const Place& list, int index) { appendCopyOf(list, list.element(index)); }

    static void appendCopyOf(const Place& list, const Place& element) {
        // Outside messages, the value is read and appended, which needs both fields to be of the
        // same kind; changeList has compared their types.
        if (!list.isMessage()) return set(list, get(element), true);
        const ProtoMessage& original =
            element.reflection().GetRepeatedMessage(*element.owner, element.field, element.index);
        // The copy is complete before the list grows, so the source may be an element of the same
        // list. AddAllocatedMessage takes ownership, and nothing is left to delete here.
        ProtoMessage* copy = original.New();
        copy->CopyFrom(original);
        list.reflection().AddAllocatedMessage(list.owner, list.field, copy);
    }

    /// Keeps the order of the others.
    static void move(const Place& list, int from, int to) {
        const Reflection& reflection = list.reflection();
        // At most one of the two loops runs. Swapping neighbours shifts the elements in between by
        // one, where a single swap of both ends would put another element out of order: moving 0
        // to 2 turns a b c d into b c a d.
        for (; from < to; ++from) reflection.SwapElements(list.owner, list.field, from, from + 1);
        for (; from > to; --from) reflection.SwapElements(list.owner, list.field, from, from - 1);
    }

    ProtoMessage& m_root;
    RandomGenerator& m_random;
    // Holders refer to positions in this list, so its order must not change between collect and
    // the end of the change.
    std::vector<Place> m_places;
    std::vector<const LoadedTable*> m_tables;
    /// Lists that were filled on the way to the place.
    std::vector<std::string> m_notes;
};

}  // namespace

// The changes build on one another: each sees the message as the last one left it, so a later line
// may concern a field that an earlier one touched or created.
std::vector<std::string> damageFields(ProtoMessage& message, RandomGenerator& random, int changes) {
    Damage damage(message, random);
    std::vector<std::string> lines;
    for (int count = 0; count < changes; ++count) lines.push_back(damage.once());
    return lines;
}

}  // namespace tarn

/*
 * Turns what travels in a chat message into typed values and back. A share record arrives as table
 * text: readShare parses it under a length and depth limit, bodyOf picks the variant by its kind
 * number, and writeShare goes the other way through Writer. Hero records cross between table and
 * protobuf message by reflection, with tableOf writing and fill reading the same field names.
 * readContent takes the message's text, looks for a picture code first, then for an achievement
 * after a bar, and otherwise gives words rewritten by playerMarkup.
 */
#include "screens/text/ChatFormat.h"

#include <limits>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/reflection.h>

#include "base/Ascii.h"
#include "base/ColorText.h"
#include "base/Strings.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/MissionTables.h"
#include "engine/text/Fonts.h"
#include "screens/text/PlayerText.h"

namespace tarn {
namespace {
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The last code that means a sticker: 100 is looked up as a picture, 101 as an item id.
constexpr int kMaxStickerCode = 100;
/// Longer runs of digits are no code: no item id has so many.
constexpr size_t kMaxCodeDigits = 9;
// The same colour that kTypedPrefix spells out as markup; the two have to change together.
const Color kTypedColor = g_convertColor("5F4A2F");

// ---- Records and tables, by reflection ----

TableValue scalarOf(const Message& message, const FieldDescriptor& field, int index) {
    const auto& r = *message.GetReflection();
    // The index counts only for a list field; the getters of a single field do not take it.
    const bool repeated = field.is_repeated();
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return repeated ? r.GetRepeatedInt32(message, &field, index) : r.GetInt32(message, &field);
        case FieldDescriptor::CPPTYPE_INT64:
            return repeated ? r.GetRepeatedInt64(message, &field, index) : r.GetInt64(message, &field);
        case FieldDescriptor::CPPTYPE_UINT32:
            return repeated ? r.GetRepeatedUInt32(message, &field, index) : r.GetUInt32(message, &field);
        case FieldDescriptor::CPPTYPE_UINT64:
            return repeated ? r.GetRepeatedUInt64(message, &field, index) : r.GetUInt64(message, &field);
        case FieldDescriptor::CPPTYPE_BOOL:
            return repeated ? r.GetRepeatedBool(message, &field, index) : r.GetBool(message, &field);
        // An enum travels as its number, and put checks on the way back that the enum has that
        // number.
        case FieldDescriptor::CPPTYPE_ENUM:
            return repeated ? r.GetRepeatedEnumValue(message, &field, index) : r.GetEnumValue(message, &field);
        case FieldDescriptor::CPPTYPE_STRING:
            return repeated ? r.GetRepeatedString(message, &field, index) : r.GetString(message, &field);
        // Floats and doubles end here with an empty value, and put takes no such field back.
        default: return {};
    }
}

// Declared ahead because valueOf and tableOf call each other for nested messages.
TextTable tableOf(const Message& message);

TableValue valueOf(const Message& message, const FieldDescriptor& field, int index) {
    if (field.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) return scalarOf(message, field, index);
    const auto& r = *message.GetReflection();
    return tableOf(field.is_repeated() ? r.GetRepeatedMessage(message, &field, index) : r.GetMessage(message, &field));
}

TextTable tableOf(const Message& message) {
    TextTable table;
    const auto& r = *message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // ListFields gives only the fields that are set, so an unset field or an empty list leaves no
    // key. Reading such a table back leaves that field at its default.
    r.ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (!field->is_repeated()) {
            table.set(field->name(), valueOf(message, *field, 0));
            continue;
        }
        TextTable list;
        for (int i = 0; i < r.FieldSize(message, field); ++i) list.append(valueOf(message, *field, i));
        table.set(field->name(), std::move(list));
    }
    return table;
}

// The value as an Integer, or nothing when it is no integer or does not fit. For uint32_t both
// 4294967296 and -1 are refused; for uint64_t, -1 is accepted and becomes 18446744073709551615.
template <class Integer>
std::optional<Integer> inRange(const TableValue& value) {
    const auto number = value.integer();
    if (!number) return std::nullopt;
    // A 64-bit id above the signed range travels wrapped, as it was written.
    if constexpr (std::is_same_v<Integer, uint64_t>) return static_cast<uint64_t>(*number);
    if (*number < std::numeric_limits<Integer>::min() || *number > std::numeric_limits<Integer>::max())
        return std::nullopt;
    return static_cast<Integer>(*number);
}

// Declared ahead because put calls it for a nested message, while fill calls put for the fields.
bool fill(Message& message, const TextTable& table);

/// One value into a field, or into a list field when `repeated`.
bool put(Message& message, const FieldDescriptor& field, const TableValue& value) {
    const auto& r = *message.GetReflection();
    const bool repeated = field.is_repeated();
    switch (field.cpp_type()) {
        // A scalar is written only after its value has converted, so a refused one leaves the
        // field as it was.
        case FieldDescriptor::CPPTYPE_INT32: {
            const auto n = inRange<int32_t>(value);
            if (n) repeated ? r.AddInt32(&message, &field, *n) : r.SetInt32(&message, &field, *n);
            return n.has_value();
        }
        case FieldDescriptor::CPPTYPE_INT64: {
            const auto n = value.integer();
            if (n) repeated ? r.AddInt64(&message, &field, *n) : r.SetInt64(&message, &field, *n);
            return n.has_value();
        }
        case FieldDescriptor::CPPTYPE_UINT32: {
            const auto n = inRange<uint32_t>(value);
            if (n) repeated ? r.AddUInt32(&message, &field, *n) : r.SetUInt32(&message, &field, *n);
            return n.has_value();
        }
        case FieldDescriptor::CPPTYPE_UINT64: {
            const auto n = inRange<uint64_t>(value);
            if (n) repeated ? r.AddUInt64(&message, &field, *n) : r.SetUInt64(&message, &field, *n);
            return n.has_value();
        }
        case FieldDescriptor::CPPTYPE_BOOL: {
            const auto b = value.boolean();
            if (b) repeated ? r.AddBool(&message, &field, *b) : r.SetBool(&message, &field, *b);
            return b.has_value();
        }
        case FieldDescriptor::CPPTYPE_ENUM: {
            const auto n = inRange<int32_t>(value);
            // A number that the enum does not define is refused rather than stored.
            if (!n || !field.enum_type()->FindValueByNumber(*n)) return false;
            repeated ? r.AddEnumValue(&message, &field, *n) : r.SetEnumValue(&message, &field, *n);
            return true;
        }
        case FieldDescriptor::CPPTYPE_STRING: {
            const auto s = value.text();
            if (s) repeated ? r.AddString(&message, &field, *s) : r.SetString(&message, &field, *s);
            return s.has_value();
        }
        case FieldDescriptor::CPPTYPE_MESSAGE: {
            if (!std::holds_alternative<TextTable>(value.variant())) return false;
            // The inner message is added before it is filled, so a refusal further down leaves a
            // half-filled record behind. heroFromTable drops the whole hero in that case.
            Message* inner = repeated ? r.AddMessage(&message, &field) : r.MutableMessage(&message, &field);
            return fill(*inner, value.table());
        }
        default: return false;  // no record of a share has real numbers
    }
}

/// Keys that name no field are passed over; a field of the wrong kind refuses the whole record.
bool fill(Message& message, const TextTable& table) {
    const auto& descriptor = *message.GetDescriptor();
    for (const auto& [key, value] : table.entries()) {
        // Only a text key can name a field, so a numbered entry at this level is passed over.
        const auto* name = std::get_if<std::string>(&key.value);
        const FieldDescriptor* field = name ? descriptor.FindFieldByName(*name) : nullptr;
        if (!field) continue;
        if (!field->is_repeated()) {
            if (!put(message, *field, value)) return false;
            continue;
        }
        if (!std::holds_alternative<TextTable>(value.variant())) return false;
        const std::vector<TableValue> items = value.table().list();
        // When list() returns fewer items than the table has entries, the record is refused
        // instead of silently losing the rest.
        if (items.size() != value.table().size()) return false;
        for (const TableValue& item : items) {
            if (!put(message, *field, item)) return false;
        }
    }
    return true;
}

// ---- Shares ----

/// A text that is there and not empty.
std::optional<std::string> words(const TableValue& value) {
    auto text = value.text();
    return text && !text->empty() ? text : std::nullopt;
}

// A configid decides for the hero: when one is present but the record is refused, or its id is
// missing from either table, the result is nothing, even if a context is there too.
std::optional<ShareBody> heroOrGather(const TableValue& data) {
    if (data["configid"].present()) {
        auto hero = heroFromTable(data.table());
        if (!hero || !g_tab<TAB_Hero>(hero->configid()) || !g_tab<TAB_Item>(hero->configid())) return std::nullopt;
        return HeroShare{std::move(*hero)};
    }
    if (auto context = words(data["context"])) return GatherCall{std::move(*context)};
    return std::nullopt;
}

// A missing or non-integer _type becomes 0, which no case takes, so it ends like an unknown kind.
// Kind 1 stands for two of the bodies, and heroOrGather tells them apart.
std::optional<ShareBody> bodyOf(const TextTable& record) {
    const TableValue& data = record["data"];
    switch (record["_type"].integer().value_or(0)) {
        case 1: return heroOrGather(data);
        case 2: {
            auto context = words(data["context"]);
            const auto id = data["id"].integer();
            if (!context || !id) return std::nullopt;
            return AdventureInvite{std::move(*context), *id};
        }
        case 3: {
            // Names may be empty, as text() is used here and not words(); a missing or non-text
            // name refuses the battle.
            auto atk = data["atk_name"].text();
            auto def = data["def_name"].text();
            const auto battle = inRange<uint64_t>(data["battleid"]);
            const TableValue& server = data["server_type"];
            // An absent server_type means 1, but one that is present and no integer refuses the
            // record.
            if (!atk || !def || !battle || (server.present() && !server.integer())) return std::nullopt;
            return BattleShare{std::move(*atk), std::move(*def), *battle, server.integer().value_or(1)};
        }
        case 4:
            if (auto context = words(record["context"])) return GuildRecruit{std::move(*context)};
            return std::nullopt;
        default: return std::nullopt;
    }
}

// One overload for each alternative of ShareBody; std::visit does not compile when one is left
// out. The kind numbers and keys have to match what bodyOf reads.
struct Writer {
    TextTable operator()(const HeroShare& share) const { return {{"_type", 1}, {"data", heroToTable(share.hero)}}; }
    TextTable operator()(const GatherCall& share) const {
        return {{"_type", 1}, {"data", TextTable{{"context", share.context}}}};
    }
    TextTable operator()(const AdventureInvite& share) const {
        return {{"_type", 2}, {"data", TextTable{{"context", share.context}, {"id", share.adventureId}}}};
    }
    TextTable operator()(const BattleShare& share) const {
        return {{"_type", 3},
                {"data", TextTable{{"atk_name", share.atkName},
                                   {"def_name", share.defName},
                                   {"battleid", share.battleId},
                                   {"server_type", share.serverType}}}};
    }
    TextTable operator()(const GuildRecruit& share) const { return {{"_type", 4}, {"context", share.context}}; }
};

// ---- Texts ----

std::optional<int64_t> digitsOnly(std::string_view text) {
    // A sign or a space between the hashes makes it no code, since each character must be a digit.
    if (text.empty() || text.size() > kMaxCodeDigits || !std::ranges::all_of(text, isDigit)) return std::nullopt;
    return parseInteger(text);
}

/// The first picture code that decides, or nothing when none does.
std::optional<ChatContent> pictureCode(std::string_view context) {
    // A closing "#" may open the next code. In "#a#7#" the pair around "a" is no number, so the
    // search goes on from the second "#" and finds 7.
    for (size_t open = context.find('#'); open != std::string_view::npos; open = context.find('#', open + 1)) {
        const size_t close = context.find('#', open + 1);
        if (close == std::string_view::npos) return std::nullopt;
        const auto code = digitsOnly(context.substr(open + 1, close - open - 1));
        if (!code) continue;
        // Above the sticker range the first number settles the message. An id without an item
        // shows the whole text as words, and later codes are not tried.
        if (*code > kMaxStickerCode) {
            if (g_tab<TAB_Item>(*code)) return ChatItem{*code};
            return ChatWords{playerMarkup(context, kTypedColor)};
        }
        std::string picture = stickerPicture(static_cast<int>(*code));
        // The sticker stands for the whole message, words around it included. A code without a
        // shipped picture lets the search go on.
        if (isShippedPicture(picture)) return ChatSticker{static_cast<int>(*code), std::move(picture)};
        open = close - 1;
    }
    return std::nullopt;
}
}  // namespace

std::optional<ChatShare> readShare(std::string_view param) {
    // The length is checked before parsing, so an oversized text costs no more than this test.
    if (param.empty() || param.size() > kMaxShareText) return std::nullopt;
    const auto record = strToTable(param, kMaxShareDepth);
    if (!record) return std::nullopt;
    auto body = bodyOf(*record);
    if (!body) return std::nullopt;
    // The received text is kept, not one written anew, so keys that fill passed over survive when
    // the share is passed on.
    return ChatShare{std::move(*body), std::string(param)};
}

std::string writeShare(const ShareBody& body) {
    return tableToStr(std::visit(Writer{}, body));
}

TextTable heroToTable(const hero::Hero& hero) {
    return tableOf(hero);
}

std::optional<hero::Hero> heroFromTable(const TextTable& table) {
    hero::Hero hero;
    if (!fill(hero, table)) return std::nullopt;
    return hero;
}

// Code 7 gives "res/icon/UIChat/chat_img_7.png". The path is built without asking whether the
// picture ships; pictureCode asks that itself.
std::string stickerPicture(int code) {
    return fmt::format("res/icon/UIChat/chat_img_{}.png", code);
}

void drawStickerFacesInText(Fonts& fonts) {
    for (size_t i = 0; i < kStickerFaces.size(); ++i) {
        // Faces are counted from 0 and codes from 1: the third face, at index 2, gets the picture
        // of code 3. The list is UTF-32, so each element is one code point.
        fonts.setPicture(kStickerFaces[i], stickerPicture(static_cast<int>(i) + 1));
    }
}

ChatContent readContent(std::string_view context, chat::CHANNEL channel, bool codes) {
    // Codes go before the achievement form, so a text with both shows its sticker or item.
    if (codes) {
        if (auto decided = pictureCode(context)) return std::move(*decided);
    }
    // Only the first bar counts: "Done|12" gives the markup of "Done" and the id 12. When there is
    // no such achievement, or the channel is private, the bar and what follows it stay in the
    // words.
    const size_t bar = context.find('|');
    if (channel != chat::CHANNEL_PRIVATE && bar != std::string_view::npos) {
        const std::string_view after = context.substr(bar + 1);
        const auto id = parseInteger(after);
        if (id && g_tab<TAB_AdvAchievement>(*id)) {
            return ChatAchievement{playerMarkup(context.substr(0, bar), kTypedColor), *id, std::string(after)};
        }
    }
    return ChatWords{playerMarkup(context, kTypedColor)};
}

}  // namespace tarn

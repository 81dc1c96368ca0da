/*
 * Checks the bytes that messages become on the wire and how replies report their status. Fixed
 * cases compare exact bytes in both directions, while the broader tests gather the prototypes
 * behind the game's ids and put each through the same rules. These use protobuf's reflection, so a
 * newly added message is covered without being listed. Only the replies that carry no status are
 * named one by one.
 */
#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "proto/Payload.h"
#include "proto/battle.pb.h"
#include "proto/hero.pb.h"
#include "proto/history.pb.h"
#include "proto/item.pb.h"
#include "proto/lineup.pb.h"
#include "proto/login.pb.h"
#include "proto/player.pb.h"
#include "proto/qtx.pb.h"

namespace tarn {
namespace {

using namespace std::string_view_literals;
using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

std::vector<const ProtoMessage*> gamePrototypes(Sender sender) {
    std::vector<const ProtoMessage*> prototypes;
    for (const auto& [id, name] : allMessageIds()) {
        // The lookup gives null both for an id without a message and for one that the other side
        // sends, so each sender yields its own list.
        if (const ProtoMessage* prototype = prototypeOf(id, sender); prototype && id >= kFirstRequestId) {
            prototypes.push_back(prototype);
        }
    }
    return prototypes;
}

void collectFields(const Descriptor& type, std::set<const FieldDescriptor*>& fields) {
    for (int i = 0; i < type.field_count(); ++i) {
        const FieldDescriptor* field = type.field(i);
        // A field already in the set is not followed again, which ends the recursion for types
        // that contain themselves.
        if (fields.insert(field).second && field->message_type()) {
            collectFields(*field->message_type(), fields);
        }
    }
}

TEST(Payload, ExactBytes) {
    const struct {
        // A reference is enough, since default instances live until the program ends.
        const ProtoMessage& prototype;
        std::string text;
        // A tag byte is the field number times 8 plus the wire type, so \x08 is field 1 as a
        // varint. Varints hold seven bits a byte, lowest first: 300 is \xac\x02, or 44 + 2 * 128.
        // Repeated numbers carry a tag for each element, and -1 takes ten bytes. The sv suffix
        // keeps the zero bytes inside the literals.
        std::string_view bytes;
    } cases[] = {
        {item::MSG_ITEM_SELL_REQ::default_instance(), "item_id: [1, 4294967296]", "\x08\x01\x08\x80\x80\x80\x80\x10"sv},
        {lineup::MSG_LINEUP_SAVE_REQ::default_instance(), "lineuptype: TOWER index: 0 heroid: [0, 300]",
         "\x08\x02\x10\x00\x30\x00\x30\xac\x02"sv},
        {hero::MSG_HERO_UPDATE_RESP::default_instance(), "returncode: 0 hero { soul_hole: [-1, 2] }",
         "\x08\x00\x12\x0d\x58\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01\x58\x02"sv},
        {hero::MSG_HERO_UP_STAR_REQ::default_instance(),
         "hero_id: 5 cost { costdata { ctype: 1 id: 6 } costdata { id: 7 } } cost {}",
         "\x08\x05\x12\x0a\x0a\x04\x08\x01\x10\x06\x0a\x02\x10\x07\x12\x00"sv},
        {battle::BattleData::default_instance(), "round { action { target { off_hp: -4294967296 } } } returncode: 1",
         "\x22\x0f\x1a\x0d\x42\x0b\x18\x80\x80\x80\x80\xf0\xff\xff\xff\xff\x01\x40\x01"sv},
        {player::Player::default_instance(), "gold: 34359738368 reset: 1",
         "\x40\x80\x80\x80\x80\x80\x01\x98\x07\x01"sv},
        {qtx::MSG_AUTHENTICATE_REQ::default_instance(), "AuthKey: 'key'", "\x0a\x03key"sv},
    };
    for (const auto& [prototype, text, bytes] : cases) {
        SCOPED_TRACE(text);
        const std::unique_ptr<ProtoMessage> written(prototype.New());
        // The text parser also fails when a required field is missing, which is why some cases
        // spell out zeros.
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, written.get()));
        EXPECT_EQ(serializePayload(*written), bytes);

        const auto read = parsePayload(prototype, bytes);
        ASSERT_TRUE(read);
        // The static type is the base class, which has no comparison, so the printed forms are
        // compared instead.
        EXPECT_EQ(read->DebugString(), written->DebugString());
    }
}

TEST(Payload, MissingRequiredFieldsAreValidAndMalformedBytesAreNot) {
    const auto& prototype = history::MSG_HISTORY_CREATE_RESP::default_instance();
    // No bytes at all give a message with every field unset, and that is accepted.
    EXPECT_TRUE(parsePayload(prototype, {}));

    // \xfb\x07 is 123 + 7 * 128 = 1019, the code for an invalid request. The reply holds nothing
    // else, as a refusal does.
    const auto refusal = parsePayload(prototype, "\x08\xfb\x07");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(returnCodeOf(*refusal), msg::ERR_INVAILD_REQUEST);
    // Asks again through the concrete type; the cast holds because the parsed message has the
    // prototype's type.
    EXPECT_EQ(returnCodeOf(static_cast<const history::MSG_HISTORY_CREATE_RESP&>(*refusal)), msg::ERR_INVAILD_REQUEST);
    EXPECT_EQ(serializePayload(*refusal), "\x08\xfb\x07");

    // The last byte still has its high bit set, so the number is cut off in the middle.
    EXPECT_FALSE(parsePayload(prototype, "\x08\xfb"));
    // Field 2 announces five bytes, but only one follows.
    EXPECT_FALSE(parsePayload(prototype, "\x12\x05\x08"));
}

TEST(Payload, EveryReplyHasAStatusButTheKnownFourteen) {
    std::vector<std::string> without;
    for (const ProtoMessage* prototype : gamePrototypes(Sender::Server)) {
        SCOPED_TRACE(prototype->GetTypeName());
        const std::unique_ptr<ProtoMessage> reply(prototype->New());
        // Built from the prototype and then used on another instance of the type; it must agree
        // with returnCodeOf at each step.
        const StatusReader status(*prototype);
        EXPECT_EQ(returnCodeOf(*reply), 0);
        EXPECT_EQ(status(*reply), 0);
        // Returns false for a type without a status, and so sorts the replies into the two groups.
        if (setReturnCode(*reply, msg::ERR_INVAILD_REQUEST)) {
            // The reply was empty, so these three bytes also prove that the status is field 1 in
            // each such type.
            EXPECT_EQ(serializePayload(*reply), "\x08\xfb\x07");
            EXPECT_EQ(returnCodeOf(*reply), msg::ERR_INVAILD_REQUEST);
            EXPECT_EQ(status(*reply), msg::ERR_INVAILD_REQUEST);
        } else {
            without.push_back(prototype->GetDescriptor()->name());
        }
    }
    EXPECT_THAT(without, testing::UnorderedElementsAreArray({
                             "MSG_ACTIVITY_SHOW_RESP",
                             "MSG_ACTIVITY_GETRANK_RESP",
                             "MSG_ACTIVITY_UPDATE_RESP",
                             "MSG_ACTIVITY_CREATE_RESP",
                             "MSG_ACTIVITY_UPDATE2_RESP",
                             "MSG_ACTIVITY_DELETE_RESP",
                             "MSG_EXPLORATION_INVILIST_UPDATE_RESP",
                             "MSG_EXPLORATION_NOTICE_UPDATE_RESP",
                             "MSG_EXPLORATION_SKYMAP_UPDATE",
                             "MSG_INSTANCE_UPDATE_RESP",
                             "MSG_PLAYER_BROADCAST_RESP",
                             "MSG_PLAYER_GETGUIDE_RESP",
                             "MSG_RECHARGE_GETRECHARGELIST_RESP",
                             "MSG_RECHARGE_UPDATE_LIMITGIFTPACK_RESP",
                         }));
}

TEST(Payload, NeitherABattleOutcomeNorAnotherFirstFieldIsAStatus) {
    battle::BattleData battle;
    battle.set_sceneid(3);
    battle.set_returncode(1);
    // The outcome of a battle is field 8, as its tag \x40 in the exact bytes shows, and must not
    // pass for a failed request.
    EXPECT_EQ(returnCodeOf(battle), 0);

    player::MSG_PLAYER_GETGUIDE_RESP guide;
    // A number in the first field that could be taken for an error code if only its position
    // counted.
    guide.set_guide1(1001);
    EXPECT_EQ(returnCodeOf(guide), 0);
}

TEST(Payload, AnUnknownEnumValueReadsAsNoKnownOne) {
    // Sets field 1 to 20, which the enum does not list. Parsing still succeeds, and the getter
    // falls back to the field's default.
    const auto saved = parsePayload(lineup::Lineup::default_instance(), "\x08\x14");
    ASSERT_TRUE(saved);
    EXPECT_EQ(static_cast<const lineup::Lineup&>(*saved).lineuptype(), lineup::LINEUP_UNKNOWN);

    // \x28 is the tag of field 5, here with the unlisted value 9.
    const auto server = parsePayload(login::Server::default_instance(), "\x28\x09");
    ASSERT_TRUE(server);
    EXPECT_EQ(static_cast<const login::Server&>(*server).status(), login::status_unknown);
}

TEST(Payload, EveryFieldThatTravelsFollowsTheRules) {
    std::set<const FieldDescriptor*> fields;
    // Both directions are needed, since a type is found only under the side that sends it.
    for (const Sender sender : {Sender::Client, Sender::Server}) {
        for (const ProtoMessage* prototype : gamePrototypes(sender)) {
            collectFields(*prototype->GetDescriptor(), fields);
        }
    }
    // Without this, an empty set would let the loop below pass without checking anything.
    ASSERT_FALSE(fields.empty());
    for (const FieldDescriptor* field : fields) {
        SCOPED_TRACE(field->full_name());
        // A packed field would put one tag and a length before all its elements, which is not the
        // form of the exact bytes above.
        EXPECT_FALSE(field->is_packed());
        // An unlisted value reads as the default, so that default has to be a name meaning
        // unknown. Repeated fields have no default to fall back on.
        if (field->enum_type() && !field->is_repeated()) {
            EXPECT_THAT(field->default_value_enum()->name(), testing::ContainsRegex("(unknown|UNKNOWN|INVAILD)$"));
        }
    }
}

}  // namespace
}  // namespace tarn

/*
 * Pins the table of message ids against the numbers the server uses and against the message types
 * compiled in. Compile-time checks settle which types may be sent and in which direction. The
 * tests then walk the whole table to check names, the pairing of requests with replies, and the
 * way from an id to its prototype. Totals and lists of exceptions are spelled out, so adding or
 * renaming a message means updating them here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/MessageId.h"
#include "proto/Payload.h"
#include "proto/chapter.pb.h"
#include "proto/item.pb.h"
#include "proto/lease.pb.h"
#include "proto/login.pb.h"
#include "proto/qtx.pb.h"

namespace tarn {
namespace {

// Only what may be sent satisfies the concept that senders ask for, and its id comes from its type.
static_assert(ClientMessage<item::MSG_ITEM_SELL_REQ> && !ServerMessage<item::MSG_ITEM_SELL_REQ>);
static_assert(ServerMessage<item::MSG_ITEM_SELL_RESP> && !ClientMessage<item::MSG_ITEM_SELL_RESP>);
static_assert(ServerMessage<login::MSG_LOGIN_CKLICOFFLINE_NOTICE>);
static_assert(ClientMessage<qtx::MSG_HTTP_REQUEST> && ServerMessage<qtx::MSG_HTTP_RESPONE>);
// Being a protobuf message is not enough: Award has no id to travel under.
static_assert(!WireMessage<item::Award> && !WireMessage<item::MSG_ITEM_LEVEL_REQ>);
static_assert(!WireMessage<lease::MSG_LEASE_LIST_RESP>);

std::span<const NamedMessageId> gameIds() {
    const auto all = allMessageIds();
    // The binary search relies on the table being sorted by id, and leaves out the ids below the
    // first request.
    return {std::ranges::lower_bound(all, kFirstRequestId, {}, &NamedMessageId::id), all.end()};
}

TEST(MessageId, TheValuesThatTheServerHasFixed) {
    // The last two rows are ids that nobody uses, for which the name is empty rather than an
    // error.
    const std::pair<MessageId, std::string_view> cases[] = {
        {1001, "MSGID_KEEPALIVE"},
        {10000, "MSGID_LOGIN_LOGIN_ACCOUNT_REQ"},
        {20004, "MSGID_LOGIN_CKLICOFFLINE_NOTICE"},
        {10010, "MSGID_HERO_DEBUG_REQ"},
        {20010, "MSGID_ITEM_CREATE_RESP"},
        {20019, "MSGID_PLAYER_ENTER_SECEN_RESP"},
        {10036, "MSGID_FACTION_REQUEST_REQ"},
        {10138, "MSGID_FACTION_WORLD_RANK_REQ"},
        {20139, "MSGID_FACTION_RANK_RESP"},
        {0, ""},
        {65535, ""},
    };
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(messageIdName(id), name) << id;
    }
    // Gaps in the numbering lie at the same offset among requests and replies, and must stay
    // unnamed.
    for (const int k : {16, 21, 24, 25, 26, 31, 32}) {
        EXPECT_EQ(messageIdName(kFirstRequestId + k), "") << k;
        EXPECT_EQ(messageIdName(kFirstReplyId + k), "") << k;
    }
}

TEST(MessageId, EveryIdFollowsTheNumberingRule) {
    std::map<std::string, MessageId> byName;
    for (const auto& [id, name] : gameIds()) {
        byName.emplace(name, id);
        // Looking a name up by id gives one answer, so of two names with the same id one would
        // fail here.
        EXPECT_EQ(messageIdName(id), name) << "two ids share a value";
        EXPECT_EQ(isRequestId(id), name.ends_with("_REQ")) << name;
    }

    int pairs = 0;
    std::vector<std::string> unanswered;
    for (const auto& [name, id] : byName) {
        if (!isRequestId(id)) {
            continue;
        }
        // Cuts the three letters "REQ" and keeps the underscore: MSGID_ITEM_SELL_REQ becomes
        // MSGID_ITEM_SELL_RESP.
        if (const auto reply = byName.find(name.substr(0, name.size() - 3) + "RESP"); reply != byName.end()) {
            EXPECT_EQ(reply->second, replyIdOf(id)) << name;
            ++pairs;
        } else {
            unanswered.push_back(name);
            // A request without a reply of its own name normally leaves the paired id unnamed. The
            // hero debug request is the exception: the id paired with it carries another message's
            // name.
            EXPECT_EQ(messageIdName(replyIdOf(id)).empty(), id != msg::MSGID_HERO_DEBUG_REQ) << name;
        }
    }
    // With the guild mini-game's four pairs, which are this client's own.
    EXPECT_EQ(byName.size(), 908u);
    // The pairs take 840 of the 908 ids and the unanswered requests 4, so the remaining 64 are
    // replies that no request matches by name.
    EXPECT_EQ(pairs, 420);
    EXPECT_THAT(unanswered, testing::ElementsAre("MSGID_EXPLORATION_LEAVE_REQ", "MSGID_HERO_DEBUG_REQ",
                                                 "MSGID_ITEM_DEBUG_REQ", "MSGID_MAIL_DEBUG_REQ"));
}

// A misspelt message would silently leave its id without one.
TEST(MessageId, OnlyTheKnownIdsTravelWithoutAMessage) {
    int emptyRequests = 0;
    std::vector<MessageId> emptyReplies;
    for (const auto& [id, name] : gameIds()) {
        if (isRequestId(id)) {
            // The comparison adds 1 for a request whose id has no message type, and 0 otherwise.
            emptyRequests += prototypeOf(id, Sender::Client) == nullptr;
        } else if (!prototypeOf(id, Sender::Server)) {
            // Replies are listed by id rather than counted, so a reply that loses its type is
            // named in the failure.
            emptyReplies.push_back(id);
        }
    }
    EXPECT_EQ(emptyRequests, 168);
    EXPECT_THAT(emptyReplies, testing::UnorderedElementsAre(
                                  msg::MSGID_HERO_AUTOLVUP_RESP, msg::MSGID_MISSION_MEDAL_REWARD_RESP,
                                  msg::MSGID_MISSION_MEDAL_CHALLENGE_RESP, msg::MSGID_MISSION_AUTO_GETREWARD_RESP,
                                  msg::MSGID_INFINITETRIAL_STATUS_RESP));
}

// The fold at the end runs the check once for each type in the list, at run time.
template <WireMessage... Messages>
void expectIdsLeadBackToTheirTypes() {
    const auto check = []<class T>(const T& prototype) {
        // Compares addresses, not contents: a generated type has a single default instance, so
        // only the very same type passes. A type that both sides may send is looked up as the
        // client's.
        EXPECT_EQ(prototypeOf(T::kMessageId, ClientMessage<T> ? Sender::Client : Sender::Server), &prototype)
            << prototype.GetTypeName();
    };
    (check(Messages::default_instance()), ...);
}

TEST(MessageId, TheIdOfATypeLeadsBackToThatType) {
    expectIdsLeadBackToTheirTypes<item::MSG_ITEM_SELL_REQ, item::MSG_ITEM_SELL_RESP, chapter::MSG_CHAPTER_RESP,
                                  login::MSG_LOGIN_CKLICOFFLINE_NOTICE, qtx::MSG_AUTHENTICATE_REQ,
                                  qtx::MSG_AUTHENTICATE_RESP, qtx::MSG_CLOSE, qtx::MSG_HTTP_REQUEST,
                                  qtx::MSG_HTTP_RESPONE>();
}

TEST(MessageId, UnknownEmptyAndMisdirectedIdsHaveNoType) {
    // 20016 is one of the gaps in the numbering.
    EXPECT_EQ(prototypeOf(20016, Sender::Server), nullptr);
    // A keep-alive has an id and a name but no message behind it.
    EXPECT_EQ(prototypeOf(qtx::MSGID_KEEPALIVE, Sender::Server), nullptr);
    // The id is known here, but a request never comes from the server; the next line tries the
    // reverse.
    EXPECT_EQ(prototypeOf(msg::MSGID_ITEM_SELL_REQ, Sender::Server), nullptr);
    EXPECT_EQ(prototypeOf(msg::MSGID_ITEM_SELL_RESP, Sender::Client), nullptr);
}

TEST(ResultCode, TheValuesThatTheServerHasFixed) {
    EXPECT_EQ(msg::ERR_SUCCESS, 0);
    EXPECT_EQ(msg::ERR_PLAYER_NO_EXIST, 1006);
    EXPECT_EQ(msg::ERR_LEVEL_NOT_OPEN, 1012);
    EXPECT_EQ(msg::ERR_LOT_ACTIVED, 1044);
    EXPECT_EQ(msg::ERR_SERVER_NOT_OPEN, 1200);
    EXPECT_EQ(msg::ERR_FACTION_MEMBER_MAX, 1243);
}

}  // namespace
}  // namespace tarn

// Mail, chat and friends take their replies whether or not a screen is open, and remember what each request was about.
#include "cache/ChatCahe.h"
#include "cache/FriendCache.h"
#include "cache/MailCache.h"
#include "proto/nfriend.pb.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {
using testing::UnorderedElementsAre;

// Feeds server replies straight into the mail, chat and friend caches with no screen open, then
// reads the caches back. The replies to deletes and claims carry no mark of the request they
// answer, so the tests send several requests first and check which of them each reply settles.
struct Social : Model {
    Social() {
        // These rows are in place before the player enters, so the tests don't lean on the shipped
        // values.
        tables.replace("TAB_GlobleValue", "Value", {"65: 50", "10055: 5", "116: 3", "118: 2"});
        enter("lv: 10");
    }
    static auto mails() { return each(MailCache::allInfo(), &mail::Mail::id); }
    // Ids come in the order of the cache, so tests expecting several compare them without order.
    static auto unread() {
        std::vector<uint64_t> ids;
        for (const mail::Mail& mail : MailCache::allInfo()) {
            if (!mail.readed()) ids.push_back(mail.id());
        }
        return ids;
    }
    static auto partners() { return each(ChatCahe::chatPrivateSortInfo(), &Conversation::chatPlayerId); }
    // The outer playerid is the receiver, the one inside chat the sender. In the tests below a
    // conversation with a later time is listed first.
    static void whisper(int from, int time) {
        receive<chat::MSG_CHAT_CHANNEL_RESP>(
            fmt::format("playerid: {} chat {{ playerid: {} targerid: {} create_time: {} context: 'hi' channel: 5 }}",
                        kMe, from, kMe, time));
    }
    template <class Reply>
    static void refused() {
        // The reply has nothing but its failing code, so a cache can tell what was refused only
        // from what it remembers having asked.
        Reply reply;
        reply.set_returncode(1019);
        g_sendOnMessage(Inbound::of(reply));
    }
};

// Replies settle requests in the order they were sent: the refusal takes {1}, the empty success
// takes {2, 3}, and the one naming mail 1 uses up the request for 4 without removing mail 4.
TEST_F(Social, ADeleteReplyRemovesTheMailsItNamesOrElseThoseAskedFor) {
    receive<mail::MSG_MAIL_LOAD_RESP>("mail { id: 1 } mail { id: 2 } mail { id: 3 } mail { id: 4 }");
    MailCache::requestDelete({1});
    MailCache::requestDelete({2, 3});
    MailCache::requestDelete({4});
    // A refusal must use up its request as well; if {1} stayed in the queue, the next reply would
    // remove mail 1 instead of 2 and 3.
    refused<mail::MSG_MAIL_DELETE_RESP>();  // the first
    EXPECT_THAT(mails(), UnorderedElementsAre(1, 2, 3, 4));
    receive<mail::MSG_MAIL_DELETE_RESP>();  // the second, naming none
    EXPECT_THAT(mails(), UnorderedElementsAre(1, 4));
    receive<mail::MSG_MAIL_DELETE_RESP>("mailid: 1");  // the server's word wins over what was asked
    EXPECT_THAT(mails(), UnorderedElementsAre(4));
    receive<mail::MSG_MAIL_DELETE_RESP>("mailid: 4");  // one that no request of ours awaits
    EXPECT_THAT(mails(), IsEmpty());
}

// Each request remembers the unread attachments held when it was made, here only mail 1. Mail 4
// arrives before the reply and must stay unread, or its attachment would look claimed when it was
// not.
TEST_F(Social, ClaimingAllTakesOnlyTheMailsHeldWhenAsked) {
    receive<mail::MSG_MAIL_LOAD_RESP>(
        "mail { id: 1 attachment { itemid: 8001 count: 5 } } mail { id: 2 } "
        "mail { id: 3 readed: true attachment { itemid: 8001 count: 5 } }");
    MailCache::requestClaimAll();
    // A second request, so that the refusal further down has one of its own to settle.
    MailCache::requestClaimAll();
    receive<mail::MSG_MAIL_NEW_RESP>("mail { id: 4 attachment { itemid: 8002 count: 1 } }");
    receive<mail::MSG_MAIL_ALL_READ_RESP>();
    EXPECT_THAT(unread(), UnorderedElementsAre(2, 4));
    // Uses up the second request. Left waiting, it would limit the next reply to mail 1 and mail 4
    // would stay unread.
    refused<mail::MSG_MAIL_ALL_READ_RESP>();
    EXPECT_THAT(unread(), UnorderedElementsAre(2, 4));

    receive<mail::MSG_MAIL_ALL_READ_RESP>();  // asked elsewhere: every attachment
    // Mail 2 has no attachment, so even the widest claim leaves it unread.
    EXPECT_THAT(unread(), ElementsAre(2));
}

// The refusal settles the request for 2, so the success removes 3. Unlike a mail reply, a chat
// reply with no request waiting removes nothing.
TEST_F(Social, AConversationDeletedIsTheOneAskedForWhicheverIsSelectedThen) {
    whisper(2, 10);
    whisper(3, 20);
    whisper(4, 30);
    ChatCahe::requestDelete(2);
    ChatCahe::requestDelete(3);
    refused<chat::MSG_CHAT_DELETE_RESP>();
    EXPECT_THAT(partners(), ElementsAre(4, 3, 2));
    receive<chat::MSG_CHAT_DELETE_RESP>();
    EXPECT_THAT(partners(), ElementsAre(4, 2));
    receive<chat::MSG_CHAT_DELETE_RESP>();  // no request waits
    EXPECT_THAT(partners(), ElementsAre(4, 2));
}

// The friend list marks player 5 as blocked, so opening a conversation with him files nothing. For
// player 3 a message with no words is filed, carrying the name and head that his row needs before
// anyone has written.
TEST_F(Social, AConversationIsFiledForAnyoneButABlockedPlayer) {
    receive<nfriend::MSG_NFRIEND_LIST_RESP>("player { id: 5 ftype: 1 }");
    ChatCahe::openConversation({.id = 3, .name = "同伴", .lv = 15, .headid = 9});
    ChatCahe::openConversation({.id = 5, .name = "拉黑", .lv = 1});
    EXPECT_THAT(partners(), ElementsAre(3));
    const ChatMessage& placeholder = ChatCahe::getPrivateInfo(3)->info.at(0);
    EXPECT_EQ(placeholder.info.context(), "");
    EXPECT_EQ(placeholder.info.targername(), "同伴");
    EXPECT_EQ(placeholder.info.headid(), 9);
}

TEST_F(Social, AFloodedChannelKeepsItsBoundAndTheNewest) {
    for (int time = 1; time <= 10'000; ++time) {
        receive<chat::MSG_CHAT_CHANNEL_RESP>(
            fmt::format("chat {{ playerid: 2 create_time: {} context: '#C(#5F4A2F){}' channel: 1 }}", time, time));
    }
    // An assertion, not an expectation, because back() on an empty list is undefined.
    ASSERT_EQ(ChatCahe::chatAllInfo().size(), 30);
    EXPECT_EQ(ChatCahe::chatAllInfo().back().info.create_time(), 10'000);
    // The unread number counts arrivals, not the messages kept, so dropping old ones doesn't lower
    // it.
    EXPECT_EQ(ChatCahe::reddotUnreadAllNum().count, 10'000);
}

// The day's limit is ten. With 8 collected and 3 waiting there is room for two, so {1, 2}; with 7
// and 3 all fit, yet the limit counts as reached because the total is ten.
TEST_F(Social, CollectingAllStopsAtTheDaysLimit) {
    // At the limit already, it still names the first gift, and says so.
    const std::tuple<int, int, std::vector<uint32_t>, bool> cases[] = {
        {0, 3, {1, 2, 3}, false}, {8, 3, {1, 2}, true}, {7, 3, {1, 2, 3}, true},
        {10, 3, {1}, true},       {12, 2, {1}, true},   {0, 0, {}, false},
    };
    for (const auto& [collected, waiting, taken, atLimit] : cases) {
        // Every case sends a whole new list that must replace the last one, or the final case,
        // with nothing waiting, would still find gifts.
        std::string list = fmt::format("getpresentnum: {}", collected);
        for (int id = 1; id <= waiting; ++id) list += fmt::format(" player {{ id: {} ftype: 2 }}", id);
        receive<nfriend::MSG_NFRIEND_LIST_RESP>(list);
        const GiftCollection collection = FriendCache::giftsToCollect();
        EXPECT_EQ(collection.ids, taken) << list;
        EXPECT_EQ(collection.atLimit, atLimit) << list;
    }
}

// The list is full at three friends and the day's requests are spent at two. With 3 and 2 both
// reasons hold, and the full list is the one told.
TEST_F(Social, AFriendRequestIsRefusedByAFullListBeforeTheDaysRequests) {
    const std::tuple<int, int, std::optional<int>> cases[] = {
        {2, 1, std::nullopt},
        {3, 1, 4225},
        {3, 2, 4225},
        {2, 2, 4224},
    };
    for (const auto& [friends, asked, refusal] : cases) {
        std::string list;
        for (int id = 1; id <= friends; ++id) list += fmt::format(" player {{ id: {} }}", id);
        receive<nfriend::MSG_NFRIEND_LIST_RESP>(list);
        // The number of requests made comes with the player's own data, not with the friend list,
        // so both are fed before asking.
        update(fmt::format("lv: 10 friend_apply_count: {}", asked));
        const auto why = FriendCache::friendRequestRefusal();
        // The text id is turned into a plain int so that it compares with the table and prints on
        // failure.
        EXPECT_EQ(why ? std::optional(static_cast<int>(*why)) : std::nullopt, refusal) << friends << " " << asked;
    }
}

}  // namespace
}  // namespace tarn::test

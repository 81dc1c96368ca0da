/*
 * Feeds chat replies to the cache as protobuf text and compares what its readers then return. The
 * fixture has already entered as player 7, so a test starts with a logged-in player and an empty
 * chat. Public messages go in through say(), private ones through whisper(), and texts() and
 * partners() read the results back. State lives in the static cache for the length of a test, so
 * the order of replies within a test matters.
 */
#include "cache/ChatCahe.h"
#include "proto/nfriend.pb.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

struct Chat : Model {
    Chat() {
        tables.replace("TAB_GlobleValue", "Value", {"65: 3"});
        enter();
    }

    static std::string line(int from, int time, std::string_view text, int channel = chat::CHANNEL_WORLD) {
        return fmt::format("playerid: {} create_time: {} context: '{}' channel: {}", from, time, text, channel);
    }
    static void say(int from, int time, std::string_view text, int channel = chat::CHANNEL_WORLD) {
        receive<chat::MSG_CHAT_CHANNEL_RESP>(fmt::format("chat {{ {} }}", line(from, time, text, channel)));
    }
    // The outer playerid and targerid both carry the receiver, while the playerid added by line()
    // is the sender. whisper(2, kMe, 20, "second") therefore has 7 outside and 2 inside.
    static void whisper(int from, int to, int time, std::string_view text) {
        receive<chat::MSG_CHAT_CHANNEL_RESP>(fmt::format("playerid: {0} chat {{ targerid: {0} {1} }}", to,
                                                         line(from, time, text, chat::CHANNEL_PRIVATE)));
    }
    // The default type is needed because a default argument takes no part in template deduction,
    // so a bare texts() could not compile without it.
    template <class Messages = std::deque<ChatMessage>>
    static std::vector<std::string> texts(const Messages& messages = ChatCahe::chatAllInfo()) {
        return each(messages, [](const ChatMessage& message) { return message.info.context(); });
    }
    static auto partners() { return each(ChatCahe::chatPrivateSortInfo(), &Conversation::chatPlayerId); }
};

TEST_F(Chat, KeepsTheLastThirtyPublicMessagesAndDropsOnlyTrueDuplicates) {
    say(1, 5, "a");
    say(1, 5, "b");
    say(1, 5, "a");
    // Differs from the first message in its channel alone, which is enough to keep it. The line
    // before repeats sender, time, text and channel, and is dropped.
    say(1, 5, "a", chat::CHANNEL_FACTION);
    EXPECT_THAT(texts(), ElementsAre("a", "b", "a"));
    // Adds 28 messages to the three held. That makes 31, so the oldest "a" falls out and "b" comes
    // to the front.
    for (int time = 10; time < 38; ++time) say(2, time, "more");
    EXPECT_EQ(texts().size(), 30);
    EXPECT_EQ(texts().front(), "b");
}

TEST_F(Chat, FilesBothSidesOfAConversationByTimeWithinItsLimit) {
    whisper(2, kMe, 20, "second");
    whisper(kMe, 2, 10, "first");
    whisper(3, kMe, 25, "other");
    // Partners are ordered by their newest message: 3 wrote at 25, while the latest with 2 is from
    // 20.
    EXPECT_THAT(partners(), ElementsAre(3, 2));
    // Sorted by time, the player's own "first" leads and is not new; the one received from 2 is.
    EXPECT_THAT(each(ChatCahe::getPrivateInfo(2)->info, &ChatMessage::isnew), ElementsAre(false, true));

    // The messages come out of time order and repeat the one from time 20, which must appear once.
    // Partner 4 comes without messages and is not listed.
    receive<chat::MSG_CHAT_INIT_RESP>(fmt::format(
        "chatlist {{ playerid: 4 }} chatlist {{ playerid: 2 chatlist {{ {} }} chatlist {{ {} }} chatlist {{ {} }} }}",
        line(2, 40, "fourth", 5), line(2, 20, "second", 5), line(2, 30, "third", 5)));
    EXPECT_THAT(texts(ChatCahe::getPrivateInfo(2)->info), ElementsAre("second", "third", "fourth"));
    EXPECT_THAT(partners(), ElementsAre(2, 3));

    ChatCahe::setInfoRead(2);
    EXPECT_FALSE(ChatCahe::getPrivateInfo(2)->info[0].isnew);
    ChatCahe::removePrivatePlayerInfo(2);
    EXPECT_THAT(partners(), ElementsAre(3));
}

TEST_F(Chat, BlockedSendersAreCountedButNeverStored) {
    receive<nfriend::MSG_NFRIEND_LIST_RESP>("player { id: 2 ftype: 1 }");
    say(2, 1, "pushed", chat::CHANNEL_ENLIST);
    whisper(2, kMe, 2, "pushed");
    receive<chat::MSG_CHAT_INIT_RESP>(
        fmt::format("chat {{ {0} }} chatlist {{ playerid: 2 chatlist {{ {0} }} }}", line(2, 3, "listed")));
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_THAT(partners(), IsEmpty());

    // Only pushes count: the World message in the init reply adds nothing, which leaves the one on
    // CHANNEL_ENLIST. The private push makes the total two.
    EXPECT_EQ(ChatCahe::reddotUnreadChalNum(std::array{chat::CHANNEL_WORLD, chat::CHANNEL_ENLIST}).count, 1);
    EXPECT_EQ(ChatCahe::reddotUnreadAllNum().count, 2);
    ChatCahe::clearUnread(chat::CHANNEL_PRIVATE);
    EXPECT_EQ(ChatCahe::reddotUnreadAllNum().count, 1);
}

// The chat window clears its tab's count and marks its messages read each time it opens: once nothing is left to
// clear or mark, that changes nothing, and no screen bound to the chat draws again for it.
TEST_F(Chat, MarkingReadChangesTheChatOnlyWhereSomethingWasUnread) {
    say(2, 1, "world");
    whisper(3, kMe, 2, "private");
    int changes = 0;
    const Subscription bound = ChatCahe::current().changed.connect([&] { ++changes; });
    // Clearing the count leaves the isnew flag alone, so the second mark still finds something to
    // change in the same channel.
    const std::function<void()> marks[] = {[] { ChatCahe::clearUnread(chat::CHANNEL_WORLD); },
                                           [] { ChatCahe::setChatInfoRead(chat::CHANNEL_WORLD); },
                                           [] { ChatCahe::setInfoRead(3); }};
    for (size_t index = 0; index < std::size(marks); ++index) {
        for (const int expected : {1, 0}) {
            changes = 0;
            marks[index]();
            EXPECT_EQ(changes, expected) << "mark " << index;
        }
    }
    EXPECT_FALSE(ChatCahe::reddotUnreadChalNum(std::array{chat::CHANNEL_WORLD}));
    EXPECT_FALSE(ChatCahe::chatAllInfo().at(0).isnew);
    EXPECT_FALSE(ChatCahe::getPrivateInfo(3)->info.at(0).isnew);
}

TEST_F(Chat, TheHistoryIsReadOnceALoginAndBelongsToOnePlayer) {
    // The text parser decodes these escapes, so the stored message holds quotes, a line break, a
    // backslash and a NUL byte, which must survive saving and loading.
    say(1, 1, R"(\"你好\"\n\\ \000)");
    const std::string awkward = texts().at(0);
    whisper(2, kMe, 1, "private");
    ChatCahe::saveLocalChatInfo();
    say(1, 2, "unsaved");
    // Entering again in the same login must not reload the history, or "unsaved" would be lost.
    enter();
    EXPECT_THAT(texts(), ElementsAre(awkward, "unsaved"));

    initCacheFile();
    ChatCahe::saveLocalChatInfo();  // before the scene is entered, there is nothing to save over it
    enter();
    EXPECT_THAT(texts(), ElementsAre(awkward));
    EXPECT_THAT(partners(), ElementsAre(2));
    EXPECT_FALSE(ChatCahe::reddotUnreadAllNum());

    initCacheFile();
    // Must be set before enter(), which writes playerId into the player record.
    playerId = kMe + 1;
    enter();
    EXPECT_THAT(texts(), IsEmpty());
}

}  // namespace
}  // namespace tarn::test

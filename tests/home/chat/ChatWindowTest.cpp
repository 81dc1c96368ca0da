// The chat window against the local server: the tabs, sending with its cooldown, the rows of what the cast says, and
// a private conversation from its first message to its deletion.
#include "cache/ChatCahe.h"
#include "cache/FriendCache.h"
#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "cache/ServerClock.h"
#include "data/Tunables.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/ListView.h"
#include "net/FanOut.h"
#include "net/NetWorkManager.h"
#include "proto/nfriend.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "screens/text/RichText.h"
#include "tests/home/Home.h"

namespace tarn::test {
namespace {
using testing::AllOf;
using testing::HasSubstr;

// A path is the screen's name, then the nodes below it.
constexpr const char* kWorld = "UIChat/ListView_world";

/// The words of every rich text under the node.
std::string wordsUnder(const Node& node) {
    // Goes depth first, a node's own words before those of its children, with nothing between
    // them; a search can therefore match words that run on from one text to the next. Text in
    // other kinds of widget is not collected.
    std::string words;
    if (const auto* text = dynamic_cast<const RichText*>(&node)) words += text->plainText();
    for (const Node* child : node.children()) words += wordsUnder(*child);
    return words;
}

// Drives the chat window the way a player does, by typing and tapping, and checks both the
// requests that go out and the rows that appear. Calling sent() and dropping its result clears
// what has gone out so far, so the next check sees only what follows.
struct Chat : VeteranHome {
    void open(route::ChatArgs args = {}) {
        g_openDlgWithName(route::UIChat, args, {Layer::_window, 99999});
        driver.wait(0.5, 0.1);
        // Whatever opening the window sent is dropped here, so tests don't count it.
        sent();
    }
    // Types and taps only, without waiting a frame for the answer, so a test can look at sent() or
    // a toast at once.
    void say(std::string_view words) {
        driver.type("UIChat/TextField_chat", words);
        driver.tap("UIChat/Button_send");
    }

    /// The built row of a list whose content holds the words.
    Handle<Widget> rowSaying(std::string_view list, std::string_view words) {
        // Cells are filled only when they come near the view, so each is scrolled to the middle
        // and given a frame before its words are read. The search stops with the list at the row
        // it found, which leaves it in place for a tap. An empty handle means no row has the
        // words.
        const auto view = driver.find(list).as<ListView>();
        for (size_t i = 0; i < view->itemCount(); ++i) {
            Node& cell = view->item(i);
            view->scrollToItem(i, ListAlign::Center);
            driver.step();
            // A cell still without children has to be skipped, since front() below needs one.
            if (cell.children().empty() || wordsUnder(cell).find(words) == std::string::npos) continue;
            // The cell holds the row's holder, which holds the row.
            auto* row = dynamic_cast<Widget*>(cell.children().front()->children().front());
            if (row) return Handle<Widget>(*row);
        }
        return {};
    }
    // The list must have at least one row, or the index would wrap around. It doesn't scroll, so
    // the words are found only while the list stands at its end and the last cell is built.
    std::string lastRow(std::string_view list) const {
        const auto view = driver.find(list).as<ListView>();
        return wordsUnder(view->item(view->itemCount() - 1));
    }
};

// The row comes from the message the server relays, not from the send itself, hence the wait
// between checking the request and reading the list.
TEST_F(Chat, TheHomeButtonOpensTheWorldTabAndAMessageShowsWhenTheServerRelaysIt) {
    driver.tap("UIMainHomeChat/Button_chat");
    driver.wait(0.5, 0.1);
    ASSERT_TRUE(driver.isShown(kWorld));
    EXPECT_FALSE(driver.isShown("UIMainHomeChat/Button_chat"));
    // Clears the requests made on the way here, before the message under test.
    sent();

    say("大家晚上好");
    // The client puts a colour run before the typed words, so the request's context is not just
    // what was typed.
    EXPECT_THAT(sent(), Contains(AllOf(HasSubstr("MSGID_CHAT_CHANNEL_REQ"), HasSubstr("channel=CHANNEL_WORLD"),
                                       HasSubstr("context=\"#C(#5F4A2F)大家晚上好\""))));
    driver.wait(0.3, 0.1);
    EXPECT_THAT(lastRow(kWorld), HasSubstr("大家晚上好"));
    EXPECT_EQ(driver.text("UIChat/TextField_chat"), "");

    // The world's cooldown runs from the send: the button waits for it.
    say("再说一句");
    // The tap falls within the cooldown: nothing goes out, and the button counts seconds in place
    // of its label.
    EXPECT_THAT(sent(), Not(Contains(HasSubstr("MSGID_CHAT_CHANNEL_REQ"))));
    EXPECT_THAT(driver.text("UIChat/Text_send_chat"), HasSubstr("s"));
    // A whole cooldown from here is more than what remains, so the button must be back to its
    // usual text.
    driver.wait(tunable(Tunable::WorldChatCooldownSeconds), 0.5);
    EXPECT_EQ(driver.text("UIChat/Text_send_chat"), g_getStrById(TextId{4007}));

    driver.tap("UIChat/Button_back");
    driver.wait(0.3, 0.1);
    EXPECT_FALSE(isScreenOpen(route::UIChat));
    EXPECT_TRUE(driver.isShown("UIMainHomeChat/Button_chat"));
}

// Each forged row is tapped on its bubble and the open screens are compared with those from
// before, so a screen of any kind opening would show.
TEST_F(Chat, ForgedPicturesItemsAndAchievementsShowAsWordsAndATapOpensNothing) {
    driver.server().command("chat-forged");
    open();
    const std::vector<std::string> before = driver.screens();
    for (const char* words : {"/etc/hosts.png", "res/../../settings.png", "#99999999#"}) {
        const Handle<Widget> row = rowSaying(kWorld, words);
        ASSERT_TRUE(row) << words;
        driver.tap(row->get<Widget>("Image_bubble"));
        driver.wait(0.3, 0.1);
        EXPECT_EQ(driver.screens(), before) << words;
    }
    // The hero that no table knows gives no row at all; the one that is known opens its card.
    const auto unknownHero = [](const ChatMessage& m) { return m.info.param().find("999999") != std::string::npos; };
    // The message about the unknown hero is kept in the cache; it is left out only when rows are
    // made. This count of one is what the - 1 below stands for.
    EXPECT_EQ(std::ranges::count_if(ChatCahe::chatAllInfo(), unknownHero), 1);
    const auto world = [](const ChatMessage& m) { return m.info.channel() == chat::CHANNEL_WORLD; };
    // Every world message has its row except that one, so a forged text dropped by mistake would
    // fail here too.
    EXPECT_EQ(driver.find(kWorld).as<ListView>()->itemCount(),
              static_cast<size_t>(std::ranges::count_if(ChatCahe::chatAllInfo(), world)) - 1);
    const Handle<Widget> hero = rowSaying(kWorld, g_tabSrc<TAB_Hero>()[0].s_Name);
    ASSERT_TRUE(hero);
    // A shared hero opens from its link text, not from the bubble.
    driver.tap(hero->get<Widget>("Text_look"));
    driver.wait(0.3, 0.1);
    EXPECT_TRUE(isScreenOpen(route::UISpaceHeroMessage));
}

// Each tap sends a request, so two go out, but the guild is noted once among those asked.
TEST_F(Chat, AGuildsCallForMembersSendsTheApplicationOnce) {
    open();
    // Handed in as if the server had sent it. The message is of the recruiting channel, yet its
    // row appears in the world list.
    chat::MSG_CHAT_CHANNEL_RESP call;
    call.mutable_chat()->set_playerid(880001);
    call.mutable_chat()->set_channel(chat::CHANNEL_ENLIST);
    call.mutable_chat()->set_factionid(4242);
    call.mutable_chat()->set_context("晨星公会招募勇士");
    g_sendOnMessage(Inbound::of(call));
    driver.wait(0.3, 0.1);
    const Handle<Widget> row = rowSaying(kWorld, "晨星公会");
    ASSERT_TRUE(row);
    driver.tap(row->get<Widget>("Button_apply"));
    driver.tap(row->get<Widget>("Button_apply"));
    // Compares the whole line of the request, so it must carry the guild's id and no other field.
    EXPECT_EQ(std::ranges::count(sent(), "MSGID_FACTION_REQUEST_REQ factionid=4242"), 2);
    EXPECT_EQ(std::ranges::count(GuildCache::myRequestId(), 4242u), 1);  // noted once
}

// Of 2000 messages the list keeps 500 rows, and it must stay at its end while the oldest are
// dropped, or the last message would not be the one read.
TEST_F(Chat, AFloodOfMessagesKeepsTheLatestRowsAndTheListAtItsEnd) {
    open();
    driver.server().command("chat-flood 1 2000");
    driver.wait(0.3, 0.1);
    EXPECT_EQ(driver.find(kWorld).as<ListView>()->itemCount(), 500u);
    EXPECT_THAT(lastRow(kWorld), HasSubstr("第2000条消息"));
}

// The window opens on another tab, so the message counts as unread although the chat is open.
// Showing its tab clears the number, without the row being touched.
TEST_F(Chat, AMessageOfAnotherTabRaisesItsNumberUntilTheTabIsShown) {
    open();
    driver.server().command("chat-cast 13 2 跨服的消息");
    driver.wait(0.3, 0.1);
    const std::array crossServer{chat::CHANNEL_SERVER};
    EXPECT_EQ(ChatCahe::reddotUnreadChalNum(crossServer).count, 1);
    driver.tap("UIChat/Button_crossing");
    driver.wait(0.3, 0.1);
    EXPECT_THAT(lastRow("UIChat/ListView_crossing"), HasSubstr("跨服的消息"));
    EXPECT_EQ(ChatCahe::reddotUnreadChalNum(crossServer).count, 0);
}

// The selected partner goes with a message of every tab; once blocked, he refuses them all.
TEST_F(Chat, TheSelectedPartnerGoesWithEveryTabsMessageAndOnceBlockedRefusesThem) {
    // A copy, not a reference: he is blocked further down, which may change the list a reference
    // would point into.
    const nfriend::Friend partner = FriendCache::myFriendData().at(0);
    ChatCahe::openConversation({partner.id(), partner.name(), partner.lv(), partner.configid(), 0});
    open({route::ChatTab::Private, partner.id()});
    say("先聊两句");
    driver.wait(0.5, 0.1);
    driver.tap("UIChat/Button_world");
    driver.wait(0.3, 0.1);
    sent();
    // The private message sent just before doesn't hold this one back: the tabs have cooldowns of
    // their own.
    say("世界频道照常发言");
    EXPECT_THAT(sent(), Contains(AllOf(HasSubstr("channel=CHANNEL_WORLD"),
                                       HasSubstr(fmt::format("playerid={}", partner.id())))));
    driver.tap("UIChat/Button_private");
    driver.wait(0.3, 0.1);
    // He is blocked while still selected.
    nfriend::MSG_NFRIEND_ADD_BLACK_REQ block;
    // Blocked by a bare request instead of through the screens, so the chat window stays open and
    // he stays selected.
    block.set_playerid(partner.id());
    NetWorkManager::sendMsg(block);
    // This wait gives the server time to answer and lets the private cooldown run out. Without it
    // the cooldown could be what stops the next message, and the test would prove nothing about
    // the block.
    driver.wait(tunable(Tunable::GuildAndPrivateChatCooldownSeconds), 0.5);
    ASSERT_TRUE(FriendCache::isInBlackList(partner.id()));
    sent();

    say("你好");
    EXPECT_TRUE(toasted(4013));
    EXPECT_THAT(sent(), Not(Contains(HasSubstr("MSGID_CHAT_CHANNEL_REQ"))));
    driver.tap("UIChat/Button_world");
    // Waits out the world's cooldown for the same reason: only the block may be left to refuse.
    driver.wait(tunable(Tunable::WorldChatCooldownSeconds), 0.5);
    sent();
    say("世界频道也不行");
    EXPECT_TRUE(toasted(4013));
    EXPECT_THAT(sent(), Not(Contains(HasSubstr("MSGID_CHAT_CHANNEL_REQ"))));
}

// Follows one conversation through the window: filed empty, first message and answer, a second
// partner writing, then both deleted. The selection is checked at each stage, since a new or
// removed row must not leave the wrong conversation open.
TEST_F(Chat, APrivateConversationFromItsFirstMessageToItsDeletion) {
    const nfriend::Friend& partner = FriendCache::myFriendData().at(0);
    // Files the conversation before the window opens on it, so there is a row to select. It has no
    // words yet, which is why the empty picture shows.
    ChatCahe::openConversation({partner.id(), partner.name(), partner.lv(), partner.configid(), 0});
    open({route::ChatTab::Private, partner.id()});
    const std::string row = fmt::format("UIChat/ListView_private_player/Panel_partner_{}", partner.id());
    ASSERT_TRUE(driver.isShown(row));
    // The mask lies over the partners who are not selected, so a hidden mask marks the selected
    // one.
    EXPECT_FALSE(driver.isShown(row + "/Image_mask"));  // selected
    EXPECT_TRUE(driver.isShown("UIChat/Image_no_list"));

    say("一起打副本吗");
    EXPECT_THAT(sent(), Contains(AllOf(HasSubstr("channel=CHANNEL_PRIVATE"),
                                       HasSubstr(fmt::format("playerid={}", partner.id())))));
    driver.wait(0.5, 0.1);
    EXPECT_FALSE(driver.isShown("UIChat/Image_no_list"));
    // Ours, then the cast's answer.
    EXPECT_EQ(driver.find("UIChat/ListView_private_info").as<ListView>()->itemCount(), 2u);
    // Another partner writes: his row comes, and the open conversation stays as it was.
    driver.server().command("chat-whisper 5 在忙吗");
    driver.wait(0.3, 0.1);
    EXPECT_EQ(driver.find("UIChat/ListView_private_player").as<ListView>()->itemCount(), 2u);
    EXPECT_EQ(driver.find("UIChat/ListView_private_info").as<ListView>()->itemCount(), 2u);
    EXPECT_FALSE(driver.isShown(row + "/Image_mask"));

    // A long press brings up the delete button, and a second screen asks for confirmation before
    // anything is sent. The assertion inside leaves only this lambda; the test itself goes on.
    const auto remove = [&](const std::string& partnerRow) {
        driver.hold(partnerRow, 0.5);
        ASSERT_TRUE(driver.isShown(partnerRow + "/Button_del"));
        driver.tap(partnerRow + "/Button_del");
        driver.wait(0.3, 0.1);
        driver.tap("UISureAgain/Button_Sure");
        driver.wait(0.3, 0.1);
    };
    remove(row);
    // The reply doesn't say whose conversation went, so the cache has to match it with this
    // request before the row can go.
    EXPECT_THAT(sent(), Contains(HasSubstr(fmt::format("MSGID_CHAT_DELETE_REQ playerid={}", partner.id()))));
    EXPECT_FALSE(ChatCahe::getPrivateInfo(partner.id()));
    EXPECT_FALSE(driver.find(row));
    // The other conversation is selected in its place; deleting it too leaves the row that leads to the friends.
    EXPECT_FALSE(driver.isShown("UIChat/ListView_private_player/1/Image_mask"));
    // The input stays as long as some conversation is selected and goes with the last one.
    EXPECT_TRUE(driver.isShown("UIChat/Panel_input"));
    remove("UIChat/ListView_private_player/1");
    EXPECT_TRUE(driver.isShown("UIChat/Button_add_chat"));
    EXPECT_FALSE(driver.isShown("UIChat/Panel_input"));
}

// Below its level the private tab lists the partners over an empty conversation, whichever partner it was opened on;
// a touched partner still shows his, and the overlay keeps the input away.
TEST_F(Home, TabsBelowTheirLevelTellTheLevelAndTakeNoInput) {
    set("lv", 29);
    // The conversation is made from a received message, so the partner need not be a friend.
    constexpr uint32_t kPartner = 4711;
    chat::MSG_CHAT_CHANNEL_RESP said;
    said.set_playerid(static_cast<uint32_t>(g_player.id));
    chat::ChatInfo& info = *said.mutable_chat();
    info.set_playerid(kPartner);
    info.set_name("湖畔来客");
    info.set_lv(29);
    info.set_channel(chat::CHANNEL_PRIVATE);
    info.set_context("#C(#5F4A2F)你好呀");
    info.set_create_time(static_cast<uint32_t>(g_server_time()));
    // Goes into the cache before the window opens, so its partner is already there for the opening
    // to name.
    ChatCahe::addPrivateChatInfo(said);
    g_openDlgWithName(route::UIChat, {route::ChatTab::Private, kPartner}, {Layer::_window, 99999});
    driver.wait(0.5, 0.1);
    EXPECT_EQ(driver.text("UIChat/Text_no_list_des"), formatText(g_getStrById(TextId{4015}), 30));
    EXPECT_EQ(driver.text("UIChat/Text_can_say"), formatText(g_getStrById(TextId{4016}), 30));
    EXPECT_FALSE(driver.isShown("UIChat/Panel_input"));
    const std::string partner = fmt::format("UIChat/ListView_private_player/Panel_partner_{}", kPartner);
    EXPECT_TRUE(driver.isShown(partner));
    // Although opened on this partner, the tab doesn't show his messages until he is touched.
    EXPECT_FALSE(driver.isShown("UIChat/ListView_private_info"));
    driver.tap(partner);
    driver.wait(0.3, 0.1);
    EXPECT_TRUE(driver.isShown("UIChat/ListView_private_info"));
    // Reading is allowed below the level, writing is not: the messages show, but the input stays
    // away.
    EXPECT_FALSE(driver.isShown("UIChat/Panel_input"));
    driver.tap("UIChat/Button_world");
    driver.wait(0.3, 0.1);
    // The level holds back the private tab only; at 29 the world tab takes input.
    EXPECT_TRUE(driver.isShown("UIChat/Panel_input"));
    driver.tap("UIChat/Button_system");
    driver.wait(0.3, 0.1);
    // The system tab has no input either, and here nothing was changed about the level.
    EXPECT_FALSE(driver.isShown("UIChat/Panel_input"));
}

}  // namespace
}  // namespace tarn::test

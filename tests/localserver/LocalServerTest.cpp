/*
 * Runs the real server process through what a client meets: accounts, stages, boards, mail,
 * friends, updates, and links that are cut. Most tests enter the game with play(), send requests
 * with ask() and drive the server from outside with text commands, then compare the replies and
 * pushes with what the rules of the game call for. The inbox and the server's list of problems are
 * shared by all steps of a test, so a step that leaves messages or problems behind changes what
 * the next check sees. Two tests need no client: one starts scripts in the server's place, the
 * other fills handler registries directly.
 */
#include <set>

#include "cache/LoginBurst.h"
#include "localserver/core/Feature.h"
#include "net/ConnectionEvents.h"
#include "platform/Cipher.h"
#include "platform/Md5.h"
#include "platform/TempDirectory.h"
#include "proto/arena.pb.h"
#include "proto/chapter.pb.h"
#include "proto/chat.pb.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"
#include "proto/login.pb.h"
#include "proto/mail.pb.h"
#include "proto/nfriend.pb.h"
#include "proto/player.pb.h"
#include "proto/ranking.pb.h"
#include "tests/localserver/LocalServer.h"
#include "tests/support/Errors.h"

namespace tarn::test {
namespace {

using namespace testing;

/// The head that every player starts with: the face of the first figure.
constexpr int64_t kDefaultHead = 134051;

// The second start() reads the world that the first server left in the same directory, so the
// account, the gold and the heroes must all come from disk.
TEST_F(LocalServerTest, RemembersAccountsAndRolesAcrossARestart) {
    const player::Player created = play();
    EXPECT_GT(created.fightpower(), 0);
    server->command("grant 8001 7");
    // The password must not stand in the saved world as it was typed.
    EXPECT_THAT(readFile(folder / "server/world").value(), Not(HasSubstr("sesame")));

    start();
    // The new connection has not logged in yet, so entering is refused although the account and
    // its role exist.
    EXPECT_EQ(enterServer(), msg::ERR_INVAILD_REQUEST);
    EXPECT_EQ(sendAccount<login::MSG_LOGIN_CREATE_ACCOUNT_REQ>("other"), msg::ERR_USER_EXISTED);
    EXPECT_EQ(sendAccount<login::MSG_LOGIN_AUTOENTER_GAME_REQ>("other"), msg::ERR_PASSWORD_ERR);
    EXPECT_EQ(sendAccount<login::MSG_LOGIN_AUTOENTER_GAME_REQ>("sesame"), 0);
    EXPECT_EQ(enterServer(), 0);
    EXPECT_EQ(enterScene().gold(), created.gold() + 7);
    EXPECT_EQ(ask(msg::MSGID_HERO_BAG_REQ).as<hero::MSG_HERO_BAG_RESP>()->hero_size(), 4);
}

// Follows one item through its life: two granted create it, one taken updates it, and the last one
// taken deletes it.
TEST_F(LocalServerTest, PushesWhatChangedAndUndoesWhatIsRefused) {
    play();
    EXPECT_THAT(pushedBy("grant 1005 2"), ElementsAre(msg::MSGID_ITEM_CREATE_RESP));
    EXPECT_THAT(pushedBy("take 1005 1"), ElementsAre(msg::MSGID_ITEM_UPDATE_RESP));
    // One is left here, so taking two is refused. That the next line can still take one, and that
    // this deletes the item, shows that the refusal changed nothing.
    EXPECT_THAT(failureOf([&] { server->command("take 1005 2"); }), HasSubstr("refused"));
    EXPECT_THAT(pushedBy("take 1005 1"), ElementsAre(msg::MSGID_ITEM_DELETE_RESP));
    EXPECT_THAT(pushedBy("grant 8004 100000"), Contains(msg::MSGID_PLAYER_UPDATE_RESP));
    EXPECT_NE(server->command("get lv"), "1");

    // The reply is shared rather than borrowed because it is read again after several more
    // requests, when the message that ask() returned is long gone.
    const auto roster = ask(msg::MSGID_HERO_BAG_REQ).share<hero::MSG_HERO_BAG_RESP>();
    // The first id is a real hero and the second has no row in the table. The failure comes after
    // a valid part, so an unchanged roster at the end shows that the request is undone as a whole,
    // and the client gets no message at all.
    hero::MSG_HERO_DEBUG_REQ halfValid;
    halfValid.add_configid(roster->hero(0).configid());
    halfValid.add_configid(1);
    NetWorkManager::sendMsg(halfValid);
    EXPECT_THAT(received(), IsEmpty());
    EXPECT_THAT(server->takeProblems(), ElementsAre(HasSubstr("TAB_Hero")));
    EXPECT_EQ(ask(msg::MSGID_HERO_BAG_REQ).as<hero::MSG_HERO_BAG_RESP>()->hero_size(), roster->hero_size());

    // The refusal holds for one request: the first ask gets 1021 and the next one succeeds.
    server->command("refuse ITEM_BAG_REQ 1021");
    EXPECT_EQ(ask(msg::MSGID_ITEM_BAG_REQ).returnCode(), 1021);
    EXPECT_EQ(ask(msg::MSGID_ITEM_BAG_REQ).returnCode(), 0);
    ask(msg::MSGID_ITEM_AUTO_LV_REQ);
    // A request that the server does not handle is reported as a problem by its name. Taking it
    // here also keeps TearDown() from failing.
    EXPECT_THAT(server->takeProblems(), ElementsAre(HasSubstr("MSGID_ITEM_AUTO_LV_REQ")));
}

// Climbs from stage 0, the default of an unset level id, until a fight is lost. If stage 12 were
// the first defeat, stages 0 to 11 would be won, the role would stand at 12, and the fights would
// be numbered 1 to 13.
TEST_F(LocalServerTest, ANewRoleWinsTheFirstStagesUntilItMeetsAStrongerTeam) {
    play();
    chapter::MSG_CHAPTER_CHALLENGE_REQ request;
    std::shared_ptr<const chapter::MSG_CHAPTER_CHALLENGE_RESP> reply;
    for (;; request.set_levelid(request.levelid() + 1)) {
        // From stage 10 on the role's level must not be what stops the climb, since only a lost
        // fight ends the loop; a refusal would fail the test.
        if (request.levelid() == 10) server->command("set lv 50");
        reply = ask(request).share<chapter::MSG_CHAPTER_CHALLENGE_RESP>();
        ASSERT_EQ(reply->returncode(), 0) << "after stage " << request.levelid();
        EXPECT_EQ(reply->req_level(), request.levelid());
        // In stage 0 alone the last warrior on the attacking side is marked as a reinforcement.
        EXPECT_EQ(reply->data().atk().warrior().rbegin()->reinforcement(), request.levelid() == 0 ? 1u : 0u);
        if (reply->data().returncode() != 1) break;
        EXPECT_GT(reply->award_size(), 0);
    }
    EXPECT_GE(request.levelid(), 9u);  // with four heroes of level 1
    EXPECT_EQ(reply->award_size(), 0);
    EXPECT_EQ(server->command("get levelid"), std::to_string(request.levelid()));

    player::MSG_PLAYER_PLAY_BACK_REQ replay;
    // Battles count from 1 and stages from 0, so the lost fight's number is one above its stage.
    // The number after it belongs to no fight yet.
    replay.set_battleid(request.levelid() + 1);
    // Protobuf messages have no equality operator, so their debug texts are compared.
    EXPECT_EQ(ask(replay).as<player::MSG_PLAYER_PLAY_BACK_RESP>()->data().DebugString(), reply->data().DebugString());
    replay.set_battleid(replay.battleid() + 1);
    EXPECT_EQ(ask(replay).returnCode(), msg::ERR_NOT_FOUND_BATTLE_DATA);

    // The same stage that could be fought at level 50 is now refused for the level, while stage 0,
    // won already, is refused as a challenge that is not valid.
    server->command("set lv 1");
    EXPECT_EQ(ask(request).returnCode(), msg::ERR_PLAYER_LV);
    request.set_levelid(0);
    EXPECT_EQ(ask(request).returnCode(), msg::ERR_LEVEL_CHALLENGE_INVAILD);
}

// Builds the expected replies from the requests as they are sent: each one adds a matcher for its
// reply's id and its success, so the final check also fixes the order and leaves no room for an
// extra message.
TEST_F(LocalServerTest, AnswersAllThatAClientAsksOnEntering) {
    play("veteran");
    std::vector<Matcher<Inbound>> replies;
    const auto watching = NetWorkManager::events().sent.connect([&](MessageId request, const ProtoMessage*) {
        replies.push_back(AllOf(Property(&Inbound::id, replyIdOf(request)), Property(&Inbound::succeeded, true)));
    });
    sendLoginBurst(100);
    NetWorkManager::sendMsg(msg::MSGID_PLAYER_GETGUIDE_REQ);
    // Guards against an empty comparison: with few requests sent, the check at the end would prove
    // little.
    ASSERT_THAT(replies, SizeIs(Gt(40)));
    // The limited-time packs on offer come with the recharge list, even none, for a client that held some before.
    std::vector<Inbound> messages = received();
    // These pushes answer no request of their own and would upset the one-to-one match, so each is
    // removed first, and the count makes sure that it came exactly once.
    EXPECT_EQ(
        std::erase_if(messages,
                      [](const Inbound& message) { return message.id() == msg::MSGID_RECHARGE_LIMITGIFTPACK_RESP; }),
        1U);
    // The cross-server cup's guess coins come before its opening, in a push of their own.
    EXPECT_EQ(
        std::erase_if(messages,
                      [](const Inbound& message) { return message.id() == msg::MSGID_ZONE_CHAMP_GUESS_MONEY_RESP; }),
        1U);
    EXPECT_THAT(messages, ElementsAreArray(replies));
}

// Its signature is what matters: the registry files it under the appearance request, and the test
// looks only at the standing it gets there.
player::MSG_PLAYER_GET_APPEARANCE_RESP showNoAppearance(server::Role&) {
    return {};
}

// A server that never says that it listens fails the start once its time is up, and is ended; one that ends before it
// listens fails it at once, with how it ended.
TEST(LocalServerStart, GivesUpOnAServerThatHangsOrEndsBeforeItListens) {
    using namespace std::chrono_literals;
    const TempDirectory folder;
    const struct {
        std::string_view script;
        std::string_view failure;
    } cases[] = {{"exec sleep 60", "did not say that it listens within 0.3 s"},
                 {"exit 3", "ended with status 3 before it listened"},
                 {"kill -9 $$", "was ended by signal 9 before it listened"}};
    for (size_t index = 0; index < std::size(cases); ++index) {
        const std::filesystem::path program =
            folder.write(fmt::format("server{}", index), fmt::format("#!/bin/sh\n{}\n", cases[index].script));
        // A file is written without the right to execute, and the script cannot be started until
        // it has it.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        const auto began = std::chrono::steady_clock::now();
        const std::string failure = failureOf([&] {
            LocalServerProcess(
                {.directory = folder / "data", .lockstep = false, .readyWithin = 300ms, .program = program});
        });
        EXPECT_THAT(failure, HasSubstr(cases[index].failure)) << cases[index].script;
        // Far below the 60 seconds of the sleeping script, so a start that waited for its end
        // would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - began, 3s) << cases[index].script;
    }
}

// Runs both orders of registration on two registries, one whose handler is a fallback and one
// whose handler is its own. In either order the entry must end with the handler's standing and not
// the acknowledgement's.
TEST(LocalServerRegistry, AnAcknowledgementGivesWayToAnyHandlerWhicheverComesFirst) {
    using Standing = server::Registry::Standing;
    constexpr auto kRequest = static_cast<MessageId>(msg::MSGID_PLAYER_GET_APPEARANCE_REQ);
    for (const bool acknowledgedFirst : {true, false}) {
        server::Registry fallbacks, own;
        const auto acknowledge = [&] {
            fallbacks.acknowledgeUnlessHandled(kRequest);
            own.acknowledgeUnlessHandled(kRequest);
        };
        if (acknowledgedFirst) acknowledge();
        // The handler counts as a fallback because it is registered inside this call; the same
        // function registered directly below is the registry's own.
        fallbacks.fallbacks([&] { fallbacks.request(showNoAppearance); });
        own.request(showNoAppearance);
        if (!acknowledgedFirst) acknowledge();
        EXPECT_EQ(fallbacks.handlers.at(kRequest).standing, Standing::Fallback) << acknowledgedFirst;
        EXPECT_EQ(own.handlers.at(kRequest).standing, Standing::Own) << acknowledgedFirst;
    }
}

TEST_F(LocalServerTest, MidnightRenewsTheDayOnce) {
    play();
    server->command("set fast_free_count 1");
    // Drops the update that the command pushed, so that the first message after the clock moves is
    // the one for the new day.
    received();
    // Twelve hours take the test's clock over midnight. The push then carries the reset mark, the
    // daily count back at 0 and the new time.
    clock.advance(12 * 3600);
    const auto update = received().at(0).share<player::MSG_PLAYER_UPDATE_RESP>();
    ASSERT_TRUE(update);
    EXPECT_EQ(update->player().reset(), 1u);
    EXPECT_EQ(update->player().fast_free_count(), 0u);
    EXPECT_EQ(update->player().servertime(), clock.nowSeconds());
    // Entering the scene again shows no reset mark, so the client is told of the new day once and
    // does not renew it twice.
    EXPECT_EQ(enterScene().reset(), 0u);
}

// The samples grow a player by its level: its lineup comes up with it, so that a player of level 18 is stronger
// than one of level 1, as in play.
TEST_F(LocalServerTest, AGrownPlayerBringsItsLineupUpWithIt) {
    const player::Player beginner = play();
    server->command("grow 18");
    EXPECT_EQ(server->command("get lv"), "18");
    EXPECT_GT(std::stoll(server->command("get fightpower")), beginner.fightpower());
}

TEST_F(LocalServerTest, AVeteranIsStrongAndMeetsTheCast) {
    const player::Player veteran = play("veteran");
    EXPECT_EQ(veteran.lv(), 150u);
    chapter::MSG_CHAPTER_CHALLENGE_REQ challenge;
    // The level id of a player is the next stage to fight, not the last one won, so this is the
    // first challenge that lies open to the veteran.
    challenge.set_levelid(veteran.levelid());
    EXPECT_GT(challenge.levelid(), 100u);
    EXPECT_EQ(ask(challenge).as<chapter::MSG_CHAPTER_CHALLENGE_RESP>()->data().returncode(), 1)
        << "beyond the stage it stands at";
    const auto roster = ask(msg::MSGID_HERO_BAG_REQ).share<hero::MSG_HERO_BAG_RESP>();
    EXPECT_THAT(roster->hero(), AllOf(SizeIs(Gt(15)), Contains(Property(&hero::Hero::lv, 100u))));
    player::MSG_PLAYER_LOOK_REQ look;
    for (const uint32_t id : {9001, 9032}) {
        look.set_playerid(id);
        EXPECT_EQ(ask(look).as<player::MSG_PLAYER_LOOK_RESP>()->hero_size(), 5);
    }
}

// On a board the player is the only one who wears his head, the one every new player starts with: nobody else
// passes for him.
TEST_F(LocalServerTest, EveryoneOnABoardWearsAHeadOfHisOwn) {
    play("veteran");
    const auto board = ask(msg::MSGID_ARENA_RANK_LIST_REQ).share<arena::MSG_ARENA_RANK_LIST_RESP>();
    ASSERT_GT(board->rodeo_size(), 30);
    std::set<uint32_t> heads;
    // insert() reports false in its second part when the head is in the set already, which catches
    // a duplicate whoever wears it, the player included.
    for (const arena::Rodeo& entry : board->rodeo())
        EXPECT_TRUE(heads.insert(entry.headid()).second) << entry.name() << " wears a head worn already";
}

// On a board's podium each player stands in the figure that he wears: the cast in the figures of the heroes whose
// faces their heads are, the default head in the first figure, and the player in the one that he chose.
TEST_F(LocalServerTest, APlayerStandsOnAPodiumInTheFigureOfHisHead) {
    const player::Player veteran = play("veteran");
    ranking::MSG_RANKING_INFO_REQ request;
    request.set_rank(14);  // the power board, on which the player stands too
    const auto board = ask(request).share<ranking::MSG_RANKING_INFO_RESP>();
    ASSERT_THAT(board->ranker(), SizeIs(Gt(5)));
    std::set<int64_t> figures;
    bool stood = false;
    for (const ranking::Ranker& entry : board->ranker()) {
        if (entry.id() == veteran.id()) {
            stood = true;
            EXPECT_EQ(entry.modelid(), veteran.modelid());
        } else {
            // A cast member's figure has the same id as his head, save for the default head
            // 134051, which stands for figure 1.
            EXPECT_EQ(entry.modelid(), entry.configid() == kDefaultHead ? 1 : entry.configid()) << entry.name();
        }
        figures.insert(entry.modelid());
    }
    EXPECT_TRUE(stood);
    EXPECT_GT(figures.size(), 5u) << "the cast wear figures of their own";
}

// Logs in to the same account from a second connection, then checks that the first is told so and
// gets nothing more done.
TEST_F(LocalServerTest, ASecondLoginEndsTheFirstAndLinksCanBeCut) {
    play();
    {
        const NetWorkManager second;
        NetWorkManager::connect(fmt::format("127.0.0.1:{}", server->gamePort()));
        // Empties the inbox before the second login, so that the notice checked after the block
        // can only come from it.
        received();
        login::MSG_LOGIN_LOGIN_ACCOUNT_REQ request;
        request.set_account("ann");
        request.set_passwd("sesame");
        NetWorkManager::sendMsg(request);
        // Settles without draining: the notice to the first client must stay in the inbox until
        // the check below the block.
        server->settle();
    }
    EXPECT_THAT(received(), Contains(Property(&Inbound::returnCode, msg::ERR_LOGIN_OTHER)));
    EXPECT_FALSE(ask(msg::MSGID_ITEM_BAG_REQ).succeeded());

    // A silent server keeps the link but answers nothing, whereas a dropped one ends it. The drop
    // goes through pushedBy() for its settling, so that the client has noticed the cut before it
    // is asked.
    server->command("silence");
    NetWorkManager::sendMsg(msg::MSGID_ITEM_BAG_REQ);
    EXPECT_THAT(received(), IsEmpty());
    pushedBy("drop");
    EXPECT_FALSE(NetWorkManager::isConnected());
}

TEST_F(LocalServerTest, ServesTheVersionCheckAndUpdatesAlsoThroughTheTunnel) {
    start();
    const auto check = [&](const std::string& version) {
        const std::string query = EncryptStr("{'ion':'" + version + "'}", config.AESKEY);
        return get("/def/login_ing.php?admin=" + query, ReplyText::Enciphered);
    };
    folder.write("server/updates/1.0.0_1.0.1.zip", "first");
    folder.write("server/updates/1.0.1_1.0.2.zip", "second");
    EXPECT_THAT(check("1.0.0"), AllOf(HasSubstr("up_gn"), HasSubstr(md5Hex("first")), HasSubstr(md5Hex("second"))));
    EXPECT_THAT(check("1.0.2"), AllOf(HasSubstr("way"), Not(HasSubstr("up_")), Not(HasSubstr("clear"))));
    EXPECT_EQ(get("/updates/1.0.1_1.0.2.zip.version"), "1.0.2");
    // The encoded slash would lead out of the updates directory, and such a path is not served.
    EXPECT_EQ(get("/updates/..%2Fsettings.json"), "failed");

    server->command("review on");
    resources.setReviewMode(true);
    EXPECT_THAT(check("1.0.2"), HasSubstr("clear"));
    // Only the next token check fails with the status 500; the one after it is answered as usual.
    server->command("http-next validationRole 500");
    const std::string tokenCheck = "/master/GM/Payment/p/validationRole?user_id=1&channel_id=42&login_token=";
    EXPECT_EQ(get(tokenCheck + "good"), "failed");
    EXPECT_EQ(get(tokenCheck + "good"), "success,42");
    // The server's own answer to a bad token is "fail", not to be confused with "failed", which
    // get() gives when no text came.
    EXPECT_EQ(get(tokenCheck + "invalid"), "fail");
}

TEST_F(LocalServerTest, MailIsClaimedOnceKeptForItsDaysAndDeletedOnlyWhenRead) {
    play();
    const auto box = ask(msg::MSGID_MAIL_LOAD_REQ).share<mail::MSG_MAIL_LOAD_RESP>();
    ASSERT_EQ(box->mail_size(), 4);
    const auto withAttachments =
        std::ranges::find_if(box->mail(), [](const auto& m) { return !m.attachment().empty(); });
    mail::MSG_MAIL_READ_REQ read;
    read.set_id(withAttachments->id());
    EXPECT_FALSE(ask(read).as<mail::MSG_MAIL_READ_RESP>()->award().empty());
    // A second read is refused, so the attachments cannot be claimed twice.
    EXPECT_EQ(ask(read).returnCode(), msg::ERR_MAIL_READED);

    mail::MSG_MAIL_DELETE_REQ remove;
    // Asks to delete all four mails, though just one has been read. The reply lists that one, and
    // three remain.
    for (const auto& m : box->mail()) remove.add_mailid(m.id());
    EXPECT_EQ(ask(remove).as<mail::MSG_MAIL_DELETE_RESP>()->mailid_size(), 1);  // only the one read
    EXPECT_EQ(ask(msg::MSGID_MAIL_ALL_READ_REQ).returnCode(), 0);
    EXPECT_EQ(ask(msg::MSGID_MAIL_ALL_READ_REQ).returnCode(), msg::ERR_MAIL_READED);

    const auto held = [&] { return ask(msg::MSGID_MAIL_LOAD_REQ).as<mail::MSG_MAIL_LOAD_RESP>()->mail_size(); };
    EXPECT_EQ(held(), 3);
    EXPECT_THAT(pushedBy("mail-aged 14"), ElementsAre(msg::MSGID_MAIL_NEW_RESP));
    EXPECT_EQ(held(), 4);
    // At 14 days a mail is delivered and makes the count 4; at 16 it is past its time, and the
    // count stays at 4.
    server->command("mail-aged 16");  // kept for 15 days
    EXPECT_EQ(held(), 4);
}

TEST_F(LocalServerTest, FriendsSendGiftsWithinTheLimitAndTheBlockedCannotBeTalkedTo) {
    play();
    const auto lists = ask(msg::MSGID_NFRIEND_LIST_REQ).share<nfriend::MSG_NFRIEND_LIST_RESP>();
    std::map<uint32_t, std::vector<uint32_t>> byKind;
    for (const nfriend::Friend& entry : lists->player()) byKind[entry.ftype()].push_back(entry.id());
    ASSERT_EQ(byKind[nfriend::ft_friend].size(), 4);
    // Each of the four friends has a gift waiting, listed in the same order as the friends
    // themselves.
    EXPECT_EQ(byKind[nfriend::ft_gift], byKind[nfriend::ft_friend]);
    EXPECT_EQ(byKind[nfriend::ft_apply].size(), 2);
    ASSERT_EQ(byKind[nfriend::ft_black].size(), 1);

    nfriend::MSG_NFRIEND_GETPRESENT_REQ collect;
    for (const uint32_t id : byKind[nfriend::ft_gift]) collect.add_friendid(id);
    NetWorkManager::sendMsg(collect);
    const std::vector<Inbound> replies = received();
    // Collecting takes each gift off the list with a push of its own before the reply gives the
    // count of 4, so the same request sent again finds nobody to collect from.
    EXPECT_EQ(std::ranges::count(replies, MessageId(msg::MSGID_NFRIEND_DELETE_RESP), &Inbound::id), 4);
    EXPECT_EQ(replies.back().as<nfriend::MSG_NFRIEND_GETPRESENT_RESP>()->getpresentnum(), 4);
    EXPECT_EQ(ask(collect).returnCode(), msg::ERR_NOTFRIEND);

    chat::MSG_CHAT_CHANNEL_REQ say;
    say.set_channel(chat::CHANNEL_PRIVATE);
    say.set_context("#C(#5F4A2F)你好");
    say.set_playerid(byKind[nfriend::ft_black][0]);
    EXPECT_EQ(ask(say).returnCode(), msg::ERR_FRIEND_BLACK);
    say.set_playerid(byKind[nfriend::ft_friend][0]);
    NetWorkManager::sendMsg(say);
    const std::vector<Inbound> talk = received();
    ASSERT_EQ(talk.size(), 2);  // the friend's answer, then the reply
    EXPECT_EQ(talk[0].as<chat::MSG_CHAT_CHANNEL_RESP>()->chat().playerid(), say.playerid());
    const auto history = ask(msg::MSGID_CHAT_INIT_REQ).share<chat::MSG_CHAT_INIT_RESP>();
    // The message to the blocked player left no trace: there is one private conversation, and its
    // two lines are what the player said and what the friend answered.
    ASSERT_EQ(history->chatlist_size(), 1);
    EXPECT_EQ(history->chatlist(0).chatlist_size(), 2);
    EXPECT_GT(history->chat_size(), 10);
}

}  // namespace
}  // namespace tarn::test

// Mail, friends and the guild.
#include "cache/FriendCache.h"
#include "cache/GuildCache.h"
#include "cache/MailCache.h"
#include "data/Texts.h"
#include "screens/routes/guild.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {
using namespace faction;
using namespace nfriend;

TEST_F(Model, MailStaysInDisplayOrderAndReadingAllTakesOnlyAttachments) {
    const auto order = [] { return each(MailCache::allInfo(), &mail::Mail::id); };
    receive<mail::MSG_MAIL_LOAD_RESP>(
        "mail { id: 1 create_time: 5 attachment {} } mail { id: 2 create_time: 5 } mail { id: 3 create_time: 1 }");
    receive<mail::MSG_MAIL_NEW_RESP>("mail { id: 4 create_time: 3 }");
    EXPECT_THAT(order(), ElementsAre(2, 1, 4, 3));
    EXPECT_TRUE(MailCache::reddotMailReward(1));
    EXPECT_FALSE(MailCache::reddotMailReward(2));

    receive<mail::MSG_MAIL_ALL_READ_RESP>();
    EXPECT_THAT(order(), ElementsAre(1, 2, 4, 3));
    EXPECT_FALSE(MailCache::reddotMailReward(1));
    EXPECT_EQ(MailCache::reddotNewMail().count, 3);

    // Each push and each read puts its mail in its place: a held id moves, once; within a second the read come first.
    receive<mail::MSG_MAIL_NEW_RESP>("mail { id: 3 create_time: 9 }");
    EXPECT_THAT(order(), ElementsAre(3, 1, 2, 4));
    receive<mail::MSG_MAIL_NEW_RESP>("mail { id: 5 create_time: 5 readed: true } mail { id: 0 create_time: 5 }");
    EXPECT_THAT(order(), ElementsAre(3, 5, 1, 2, 0, 4));
    receive<mail::MSG_MAIL_READ_RESP>("id: 2");
    EXPECT_THAT(order(), ElementsAre(3, 5, 2, 1, 0, 4));
}

TEST_F(Model, ReadingAMailOutsideAMessageTellsWhoeverDrawsTheMailbox) {
    receive<mail::MSG_MAIL_LOAD_RESP>("mail { id: 1 create_time: 5 } mail { id: 2 create_time: 4 }");
    int redraws = 0;
    const Subscription bound = MailCache::current().changed.connect([&] { ++redraws; });
    MailCache::updateReadByState(2);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(MailCache::reddotNewMail().count, 1);
}

TEST_F(Model, APlayerMovesBetweenTheFriendListsButAFriendStays) {
    const auto ids = [](const FriendCache::Friends& list) { return each(list, &Friend::id); };
    enter();
    receive<MSG_NFRIEND_LIST_RESP>("player { id: 1 } player { id: 2 ftype: 3 } player { id: 3 ftype: 9 }");
    FriendCache::noteRequestSent(2);
    for (const char* record : {"id: 1 ftype: 2", "id: 2 ftype: 1", "id: 7", "id: 4 ftype: 9"}) {
        receive<MSG_NFRIEND_UPDATE_RESP>(fmt::format("player {{ {} }}", record));
    }
    EXPECT_THAT(ids(FriendCache::myFriendData()), ElementsAre(1));
    EXPECT_THAT(ids(FriendCache::giftFriend()), ElementsAre(1));
    EXPECT_THAT(ids(FriendCache::myBlackList()), ElementsAre(2));
    EXPECT_THAT(FriendCache::myApplyList(), IsEmpty());
    EXPECT_FALSE(FriendCache::isInAppList(2));

    receive<MSG_NFRIEND_DELETE_RESP>("ftype: 0 playerid: 1");
    EXPECT_FALSE(FriendCache::isFriendList(1));
    EXPECT_THAT(FriendCache::giftFriend(), IsEmpty());
}

TEST_F(Model, TheFriendDotCountsGiftsBeforeRequests) {
    receive<MSG_NFRIEND_LIST_RESP>(
        "player { id: 1 ftype: 2 } player { id: 2 ftype: 2 } player { id: 3 ftype: 2 present: 1 } "
        "player { id: 4 ftype: 3 }");
    EXPECT_EQ(FriendCache::reddotFriendMain().count, 2);
    receive<MSG_NFRIEND_GETPRESENT_RESP>("friendid: [1, 2]");
    EXPECT_EQ(FriendCache::reddotFriendMain().count, 1);
    receive<MSG_NFRIEND_DELETE_RESP>("ftype: 3 playerid: 4");
    EXPECT_FALSE(FriendCache::reddotFriendMain());
}

TEST_F(Model, RedEnvelopesAreListedUntilTheyEnd) {
    using State = GuildRedPack::State;
    tables.replace("TAB_GuildRedEnvelope", "CountDown, Issued", {"1: 100, 2"});
    const auto envelope = [start = now()](int id, int age, const char* shares = "", int row = 1) {
        return fmt::format("envelope {{ id: {} configid: {} create_time: {} {} }} ", id, row, start - age, shares);
    };
    enter();
    receive<MSG_FACTION_REDENVELOPE_LIST_RESP>(envelope(1, 99) + envelope(2, 100) + envelope(3, 0, "member { id: 7 }") +
                                               envelope(4, 0, "", 9));
    EXPECT_THAT(each(GuildCache::redPackData(), &GuildRedPack::robSort), ElementsAre(State::Open, State::TakenByMe));

    driver.clock.advance(50);
    receive<MSG_FACTION_REDENVELOPE_RESP>(envelope(1, 99, "member { id: 7 } member { id: 8 }"));
    receive<MSG_FACTION_REDENVELOPE_RESP>(envelope(5, 99));
    EXPECT_THAT(each(GuildCache::redPackData(), &GuildRedPack::robSort), ElementsAre(State::Empty, State::TakenByMe));
    EXPECT_TRUE(GuildCache::redPackData()[0].isrob);
}

TEST_F(Model, GuildSkillsAreFilledOncePerMembership) {
    const auto levels = [] {
        const MyGuild* guild = GuildCache::myGuild();
        return std::pair(guild->skill.value().at(1).at(0).lv(), guild->pveSkill.at(1).at(0).lv());
    };
    const std::string skills =
        "tricklist { profession: 1 pos: 1 lv: 3 } tricklist { profession: 1 pos: 1 skilltype: 1 }";
    enter("factionid: 3 authority: 1");
    receive<player::MSG_PLAYER_TRICKINFO_RESP>(skills);
    receive<player::MSG_PLAYER_TRICK_RESP>("profession: 1 pos: 1 skilltype: 1 lv: 1");
    receive<player::MSG_PLAYER_TRICK_RESP>("profession: 2 pos: 1 lv: 9");
    receive<player::MSG_PLAYER_TRICKINFO_RESP>(skills);
    EXPECT_THAT(levels(), FieldsAre(3, 1));

    receive<MSG_FACTION_EXIT_RESP>();
    EXPECT_TRUE(isScreenOpen(route::UIGuildCreate));
    // Outside a guild there are no guild skills to fill.
    receive<player::MSG_PLAYER_TRICKINFO_RESP>(skills);
    EXPECT_EQ(GuildCache::myGuild(), nullptr);
    enter("factionid: 4 authority: 1");
    receive<player::MSG_PLAYER_TRICKINFO_RESP>(skills);
    EXPECT_THAT(levels(), FieldsAre(3, 0));
}

TEST_F(Model, DissolvingOrLeavingTheGuildIsToldAndEmptiesIt) {
    enter("factionid: 3 authority: 3");
    receive<MSG_FACTION_DESTORY_RESP>();
    EXPECT_FALSE(GuildCache::joined());
    EXPECT_FALSE(isScreenOpen(route::UIGuildCreate));
    enter("factionid: 4 authority: 1");
    receive<MSG_FACTION_EXIT_RESP>();
    EXPECT_FALSE(GuildCache::joined());
    EXPECT_TRUE(isScreenOpen(route::UIGuildCreate));
    driver.step();
    EXPECT_THAT(driver.toasts(), ElementsAre(g_getStrById(TextId{918}), g_getStrById(TextId{921})));
}

TEST_F(Model, JoinRequestsCountOnceListedAndLightTheHallOnlyForOfficers) {
    enter("factionid: 1 authority: 1");
    receive<MSG_FACTION_CREATE_REQUEST_RESP>("request { id: 1 }");
    EXPECT_FALSE(GuildCache::reddotMainHome());
    receive<MSG_FACTION_REQUEST_LIST_RESP>();
    receive<MSG_FACTION_CREATE_REQUEST_RESP>("request { id: 1 }");
    EXPECT_TRUE(GuildCache::reddotMainHome());
    EXPECT_FALSE(GuildCache::reddotHall());
    update("factionid: 1 authority: 2");
    EXPECT_TRUE(GuildCache::reddotHall());
    enter("buildcount: 1");
    EXPECT_FALSE(GuildCache::reddotMainHome());
}

TEST_F(Model, GuildChestsAndActivityLevelsLightTheirDots) {
    tables.replace("TAB_GuildContribute", "TotalExp", {"1: 10", "2: 20", "3: 30"});
    tables.replace("TAB_GuildMembersLv", "LvActive", {"1: 40", "2: 120"});
    enter("factionid: 1");
    receive<MSG_FACTION_INFO_RESP>("faction { id: 1 donate: 20 }");
    EXPECT_FALSE(GuildCache::reddotDonate());
    for (const auto& [claimed, shown] : {std::pair(1, true), {2, true}, {3, false}}) {
        receive<MSG_FACTION_LIST_RESP>(fmt::format("boxreward: {}", claimed));
        EXPECT_EQ(GuildCache::reddotDonate(), shown) << claimed;
    }
    for (const auto& [level, points, shown] : {std::tuple(1, 119, false), {1, 120, true}, {2, 999, false}}) {
        receive<MSG_FACTION_GETTASK_RESP>(fmt::format("activelv: {} totalactive: {}", level, points));
        EXPECT_EQ(GuildCache::reddotActive(), shown) << points;
    }
}

}  // namespace
}  // namespace tarn::test

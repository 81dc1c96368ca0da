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

// Order is newest create_time first; between mails of the same second and the same read state, the
// higher id comes first. Mail 2 therefore stands before mail 1 while both are unread, and mail 4
// goes in between seconds 5 and 1 although it arrives last.
TEST_F(Model, MailStaysInDisplayOrderAndReadingAllTakesOnlyAttachments) {
    const auto order = [] { return each(MailCache::allInfo(), &mail::Mail::id); };
    receive<mail::MSG_MAIL_LOAD_RESP>(
        "mail { id: 1 create_time: 5 attachment {} } mail { id: 2 create_time: 5 } mail { id: 3 create_time: 1 }");
    receive<mail::MSG_MAIL_NEW_RESP>("mail { id: 4 create_time: 3 }");
    EXPECT_THAT(order(), ElementsAre(2, 1, 4, 3));
    EXPECT_TRUE(MailCache::reddotMailReward(1));
    EXPECT_FALSE(MailCache::reddotMailReward(2));

    // The reply names no mails, so the cache picks them itself: only mail 1, which has an
    // attachment, becomes read. It passes mail 2 within second 5 and loses its reward dot, while
    // 2, 4 and 3 stay unread and make up the count of 3.
    receive<mail::MSG_MAIL_ALL_READ_RESP>();
    EXPECT_THAT(order(), ElementsAre(1, 2, 4, 3));
    EXPECT_FALSE(MailCache::reddotMailReward(1));
    EXPECT_EQ(MailCache::reddotNewMail().count, 3);

    // Each push and each read puts its mail in its place: a held id moves, once; within a second the read come first.
    receive<mail::MSG_MAIL_NEW_RESP>("mail { id: 3 create_time: 9 }");
    EXPECT_THAT(order(), ElementsAre(3, 1, 2, 4));
    // Mail 5 arrives already read, so it joins mail 1 among the read ones of second 5 and leads it
    // by the higher id. Mail 0 is unread and goes behind mail 2 for the same reason; an id of 0 is
    // held like any other.
    receive<mail::MSG_MAIL_NEW_RESP>("mail { id: 5 create_time: 5 readed: true } mail { id: 0 create_time: 5 }");
    EXPECT_THAT(order(), ElementsAre(3, 5, 1, 2, 0, 4));
    // Mail 2 now counts as read and passes mail 1, whose id is lower, but stays behind mail 5.
    receive<mail::MSG_MAIL_READ_RESP>("id: 2");
    EXPECT_THAT(order(), ElementsAre(3, 5, 2, 1, 0, 4));
}

TEST_F(Model, ReadingAMailOutsideAMessageTellsWhoeverDrawsTheMailbox) {
    receive<mail::MSG_MAIL_LOAD_RESP>("mail { id: 1 create_time: 5 } mail { id: 2 create_time: 4 }");
    int redraws = 0;
    // Connecting after the load keeps the load itself out of the count, so the single redraw can
    // only come from updateReadByState, which is called here without a message around it.
    const Subscription bound = MailCache::current().changed.connect([&] { ++redraws; });
    MailCache::updateReadByState(2);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(MailCache::reddotNewMail().count, 1);
}

// An ftype decides which list a record belongs to: 3 is a request, 1 the black list, 2 a friend
// with a gift to take. A value such as 9 leads to none of the lists checked here, neither in the
// full list nor in an update.
TEST_F(Model, APlayerMovesBetweenTheFriendListsButAFriendStays) {
    const auto ids = [](const FriendCache::Friends& list) { return each(list, &Friend::id); };
    enter();
    receive<MSG_NFRIEND_LIST_RESP>("player { id: 1 } player { id: 2 ftype: 3 } player { id: 3 ftype: 9 }");
    // Player 2 is both in the request list and noted as asked. The later move to the black list
    // must end both, or isInAppList would still answer true for a blocked player.
    FriendCache::noteRequestSent(2);
    // Each record is pushed on its own, so the moves happen one after another. Player 7 is the
    // player signed in by enter(), and that record ends up in no list; player 1 gains a gift and
    // is still a friend.
    for (const char* record : {"id: 1 ftype: 2", "id: 2 ftype: 1", "id: 7", "id: 4 ftype: 9"}) {
        receive<MSG_NFRIEND_UPDATE_RESP>(fmt::format("player {{ {} }}", record));
    }
    EXPECT_THAT(ids(FriendCache::myFriendData()), ElementsAre(1));
    EXPECT_THAT(ids(FriendCache::giftFriend()), ElementsAre(1));
    EXPECT_THAT(ids(FriendCache::myBlackList()), ElementsAre(2));
    EXPECT_THAT(FriendCache::myApplyList(), IsEmpty());
    EXPECT_FALSE(FriendCache::isInAppList(2));

    // Removing the friend has to clear the gift list too, since player 1 stood in both.
    receive<MSG_NFRIEND_DELETE_RESP>("ftype: 0 playerid: 1");
    EXPECT_FALSE(FriendCache::isFriendList(1));
    EXPECT_THAT(FriendCache::giftFriend(), IsEmpty());
}

// Gifts and requests are not added up: while two gifts wait the dot shows 2, and the one request
// shows only after they are taken. Player 3 has present set and is not counted as a gift.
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
    // Row 1 lets an envelope run for 100 seconds and hold two shares, and the ages and member
    // counts below are chosen around these two limits.
    tables.replace("TAB_GuildRedEnvelope", "CountDown, Issued", {"1: 100, 2"});
    // The start time is captured once, when the lambda is made. Were now() read at each call,
    // advancing the clock would move create_time along with it and the envelopes pushed later
    // would not be too old.
    const auto envelope = [start = now()](int id, int age, const char* shares = "", int row = 1) {
        return fmt::format("envelope {{ id: {} configid: {} create_time: {} {} }} ", id, row, start - age, shares);
    };
    enter();
    // Envelope 1 is 99 seconds old and still open, while envelope 2 has reached 100 and is left
    // out, so the end itself no longer counts as running. Envelope 3 holds a share of player 7,
    // the one signed in. Envelope 4 names table row 9, which does not exist, and is left out as
    // well.
    receive<MSG_FACTION_REDENVELOPE_LIST_RESP>(envelope(1, 99) + envelope(2, 100) + envelope(3, 0, "member { id: 7 }") +
                                               envelope(4, 0, "", 9));
    EXPECT_THAT(each(GuildCache::redPackData(), &GuildRedPack::robSort), ElementsAre(State::Open, State::TakenByMe));

    // Both envelopes pushed next are now 99 + 50 = 149 seconds old, past their end. Envelope 1 is
    // already listed and still takes its update; envelope 5 is new and is not added.
    driver.clock.advance(50);
    receive<MSG_FACTION_REDENVELOPE_RESP>(envelope(1, 99, "member { id: 7 } member { id: 8 }"));
    receive<MSG_FACTION_REDENVELOPE_RESP>(envelope(5, 99));
    // Two members have used up both shares, so envelope 1 reads Empty rather than TakenByMe, even
    // though one share is the player's own. That fact is kept apart in isrob.
    EXPECT_THAT(each(GuildCache::redPackData(), &GuildRedPack::robSort), ElementsAre(State::Empty, State::TakenByMe));
    EXPECT_TRUE(GuildCache::redPackData()[0].isrob);
}

TEST_F(Model, GuildSkillsAreFilledOncePerMembership) {
    // Professions are looked up by their number and positions from 0, so pos 1 is index 0. The
    // first number is the plain skill, the second the one sent with skilltype 1.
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
    // The same full list comes a second time and must be ignored: it has no level for the pve
    // skill, so taking it would turn the 1 learned in between back to 0.
    receive<player::MSG_PLAYER_TRICKINFO_RESP>(skills);
    EXPECT_THAT(levels(), FieldsAre(3, 1));

    receive<MSG_FACTION_EXIT_RESP>();
    EXPECT_TRUE(isScreenOpen(route::UIGuildCreate));
    // Outside a guild there are no guild skills to fill.
    receive<player::MSG_PLAYER_TRICKINFO_RESP>(skills);
    EXPECT_EQ(GuildCache::myGuild(), nullptr);
    // A new membership starts unfilled, so the list is taken again and the pve level is 0, not the
    // 1 reached in guild 3.
    enter("factionid: 4 authority: 1");
    receive<player::MSG_PLAYER_TRICKINFO_RESP>(skills);
    EXPECT_THAT(levels(), FieldsAre(3, 0));
}

// The two ways out differ in what they open: dissolving leaves the create screen closed, leaving
// opens it. The first must be checked before the second runs, because the screen is open from then
// on.
TEST_F(Model, DissolvingOrLeavingTheGuildIsToldAndEmptiesIt) {
    enter("factionid: 3 authority: 3");
    receive<MSG_FACTION_DESTORY_RESP>();
    EXPECT_FALSE(GuildCache::joined());
    EXPECT_FALSE(isScreenOpen(route::UIGuildCreate));
    enter("factionid: 4 authority: 1");
    receive<MSG_FACTION_EXIT_RESP>();
    EXPECT_FALSE(GuildCache::joined());
    EXPECT_TRUE(isScreenOpen(route::UIGuildCreate));
    // The toasts are read after a step of the driver and stand in the order of the two replies.
    driver.step();
    EXPECT_THAT(driver.toasts(), ElementsAre(g_getStrById(TextId{918}), g_getStrById(TextId{921})));
}

TEST_F(Model, JoinRequestsCountOnceListedAndLightTheHallOnlyForOfficers) {
    enter("factionid: 1 authority: 1");
    // A request pushed before the request list has arrived is not counted. After the list, here an
    // empty one, the same push lights the dot.
    receive<MSG_FACTION_CREATE_REQUEST_RESP>("request { id: 1 }");
    EXPECT_FALSE(GuildCache::reddotMainHome());
    receive<MSG_FACTION_REQUEST_LIST_RESP>();
    receive<MSG_FACTION_CREATE_REQUEST_RESP>("request { id: 1 }");
    EXPECT_TRUE(GuildCache::reddotMainHome());
    EXPECT_FALSE(GuildCache::reddotHall());
    // Authority 2 is enough for the hall dot; the request itself has not changed, so the dot
    // follows the player's rank at once.
    update("factionid: 1 authority: 2");
    EXPECT_TRUE(GuildCache::reddotHall());
    // Entering without a factionid means being in no guild, and the request held from the former
    // one no longer lights anything.
    enter("buildcount: 1");
    EXPECT_FALSE(GuildCache::reddotMainHome());
}

// A returncode other than 0 does not discard a reply. Fields that are present are taken, and those
// that are absent keep their old value, whereas a reply without an error replaces the whole.
TEST_F(Model, GuildRepliesAreTakenAsTheyStandAndAnErrorKeepsWhatItLacks) {
    enter("factionid: 1 authority: 1");
    receive<MSG_FACTION_MEMBER_RESP>("returncode: 5 member { playerid: 7 lv: 1 authority: 1 }");
    receive<MSG_FACTION_MEMBER_RESP>("returncode: 5");
    // The assertion stops the test here if no member list is held, since the next line
    // dereferences it.
    ASSERT_TRUE(GuildCache::myGuild()->member);
    EXPECT_THAT(each(*GuildCache::myGuild()->member, &Member::playerid), ElementsAre(7));

    // Every listed record of the player takes the update, however many the server listed.
    receive<MSG_FACTION_MEMBER_RESP>("member { playerid: 7 authority: 1 } member { playerid: 7 authority: 1 }");
    receive<MSG_FACTION_UPDATE_MEMBER_RESP>("returncode: 5 member { playerid: 7 lv: 30 authority: 2 }");
    EXPECT_THAT(each(*GuildCache::myGuild()->member, &Member::lv), ElementsAre(30, 30));

    // Guilds are held by level, highest first, so guild 6 at level 3 comes before guild 5 at level
    // 1.
    receive<MSG_FACTION_LIST_RESP>("levelid: 4 exitcount: 2 faction { id: 5 lv: 1 } faction { id: 6 lv: 3 }");
    receive<MSG_FACTION_LIST_RESP>("returncode: 5 exitcount: 3");
    EXPECT_THAT(each(GuildCache::guildList(), &Faction::id), ElementsAre(6, 5));
    EXPECT_EQ(GuildCache::exitCount(), 3);
    EXPECT_EQ(GuildCache::bossLevel(), 4);
    // An empty reply without an error is a full answer: it clears the guild list and sets the boss
    // level to 0, where the failed reply before it kept both.
    receive<MSG_FACTION_LIST_RESP>("");
    EXPECT_THAT(GuildCache::guildList(), IsEmpty());
    EXPECT_EQ(GuildCache::bossLevel(), 0);

    receive<MSG_FACTION_INFO_RESP>("returncode: 5 faction { id: 1 name: 'x' }");
    EXPECT_EQ(GuildCache::myGuild()->base.name(), "x");
    receive<MSG_FACTION_INFO_RESP>("returncode: 5");
    EXPECT_EQ(GuildCache::myGuild()->base.name(), "x");

    receive<MSG_FACTION_LEVEL_LIST_RESP>("count: 2 buycount: 1 level { levelid: 1 }");
    // The count of 0 is written out and therefore present, so it replaces the 2. Presence decides,
    // not whether the value is zero; buycount and the levels are absent and stay.
    receive<MSG_FACTION_LEVEL_LIST_RESP>("returncode: 5 count: 0");
    EXPECT_EQ(GuildCache::dungeon()->count(), 0);
    EXPECT_EQ(GuildCache::dungeon()->buycount(), 1);
    EXPECT_EQ(GuildCache::dungeon()->level_size(), 1);
}

TEST_F(Model, TheGuildBattleKeepsItsLineupsPositionsAndRankings) {
    const auto lineups = [] {
        std::vector<std::pair<uint64_t, int>> held;
        for (const faction::Lineup& lineup : GuildCache::battle().lineups)
            held.emplace_back(lineup.id(), lineup.hero_size());
        return held;
    };
    // This reply carries a lineup, yet the held ones stay empty; they are filled by the update
    // message below.
    receive<MSG_FACTION_LINEUP_RESP>("lineup { id: 1 hero { id: 5 } }");
    EXPECT_THAT(GuildCache::battle().lineups, IsEmpty());

    receive<MSG_FACTION_UPDATE_LINEUP_RESP>("lineup { id: 1 craft: 2 hero { id: 5 } hero { id: 6 } }");
    // Lineup 1 is replaced as a whole and keeps its place in front: hero 8 stands instead of 5 and
    // 6, not beside them. Lineup 2 is new and goes to the end.
    receive<MSG_FACTION_UPDATE_LINEUP_RESP>("lineup { id: 2 hero { id: 7 } } lineup { id: 1 craft: 3 hero { id: 8 } }");
    EXPECT_THAT(lineups(), ElementsAre(FieldsAre(1, 1), FieldsAre(2, 1)));
    EXPECT_EQ(GuildCache::battle().lineups[0].craft(), 3);
    EXPECT_EQ(GuildCache::battle().lineups[0].hero(0).id(), 8);
    // Here an error does refuse the content, so lineup 3 is not added.
    receive<MSG_FACTION_UPDATE_LINEUP_RESP>("returncode: 5 lineup { id: 3 }");
    EXPECT_THAT(lineups(), ElementsAre(FieldsAre(1, 1), FieldsAre(2, 1)));

    receive<MSG_FACTION_LOOK_RESP>("position { craft: 1 pos: 2 hp: 40 } position { craft: 1 pos: 3 }");
    // Each look replaces the positions of the one before, leaving craft 4 alone. The look at an
    // enemy that follows fills its own list.
    receive<MSG_FACTION_LOOK_RESP>("position { craft: 4 pos: 6 hp: 9 }");
    EXPECT_THAT(each(GuildCache::battle().positions, &Position::craft), ElementsAre(4));
    receive<MSG_FACTION_LOOK_ENEMY_RESP>("factionid: 9 factionname: 'e' score: 30 rank: 2 position { craft: 5 }");
    const GuildBattle::Enemy& enemy = GuildCache::battle().enemy;
    EXPECT_THAT(std::tie(enemy.id, enemy.name, enemy.score, enemy.rank), FieldsAre(9, "e", 30, 2));
    EXPECT_THAT(each(enemy.positions, &Position::craft), ElementsAre(5));

    receive<MSG_FACTION_WORLD_RANK_RESP>("rank { name: 'a' faction { name: 'g' icon: 4 } } rank { name: 'b' }");
    receive<MSG_FACTION_RANK_RESP>("rank { id: 3 name: 'h' score: 70 }");
    EXPECT_THAT(each(GuildCache::battle().worldRanking, &WorldRank::name), ElementsAre("a", "b"));
    EXPECT_EQ(GuildCache::battle().worldRanking[0].faction(0).icon(), 4);
    EXPECT_THAT(each(GuildCache::battle().scoreRanking, &Rank::score), ElementsAre(70));
}

TEST_F(Model, GuildChestsAndActivityLevelsLightTheirDots) {
    tables.replace("TAB_GuildContribute", "TotalExp", {"1: 10", "2: 20", "3: 30"});
    tables.replace("TAB_GuildMembersLv", "LvActive", {"1: 40", "2: 120"});
    enter("factionid: 1");
    receive<MSG_FACTION_INFO_RESP>("faction { id: 1 donate: 20 }");
    // A donation of 20 already reaches two chests, but the dot stays dark until a faction list
    // reply has told which were claimed.
    EXPECT_FALSE(GuildCache::reddotDonate());
    // The claimed value is a set of bits, one a chest. With 20 donated, chests 1 and 2 are reached
    // and 3 is not: 1 leaves the second chest open, 2 leaves the first, and 3 means both are
    // taken.
    for (const auto& [claimed, shown] : {std::pair(1, true), {2, true}, {3, false}}) {
        receive<MSG_FACTION_LIST_RESP>(fmt::format("boxreward: {}", claimed));
        EXPECT_EQ(GuildCache::reddotDonate(), shown) << claimed;
    }
    // The points are held against the row after the current level: at level 1 the goal is 120, not
    // 40, and reaching it exactly is enough. Level 2 is the last row, so no number of points
    // lights the dot.
    for (const auto& [level, points, shown] : {std::tuple(1, 119, false), {1, 120, true}, {2, 999, false}}) {
        receive<MSG_FACTION_GETTASK_RESP>(fmt::format("activelv: {} totalactive: {}", level, points));
        EXPECT_EQ(GuildCache::reddotActive(), shown) << points;
    }
}

}  // namespace
}  // namespace tarn::test

// What holds for every cache: refusals, repeated replies, and a new login.
#include "adventure/AdventureCache.h"
#include "cache/ChatCahe.h"
#include "cache/FriendCache.h"
#include "cache/GuildCache.h"
#include "cache/HandbookCache.h"
#include "cache/HeadCache.h"
#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "cache/LoginCache.h"
#include "cache/MailCache.h"
#include "cache/MissionCache.h"
#include "cache/PlayerCache.h"
#include "cache/RankCache.h"
#include "cache/RechargeCache.h"
#include "cache/ShopCache.h"
#include "cache/vipCache.h"
#include "engine/scene/Node.h"
#include "heroes/gear/GearRedDots.h"
#include "heroes/roster/RosterRedDots.h"
#include "home/research/ResearchRedDots.h"
#include "items/bag/BagRedDots.h"
#include "proto/infinitetrial.pb.h"
#include "proto/lineup.pb.h"
#include "proto/zone.pb.h"
#include "screens/DlgManager.h"
#include "tests/cache/Model.h"

namespace tarn::test {
namespace {

/// Everything that lasts for one login, as text.
std::string snapshot() {
    // A reply can pass the checks below only if what it changes is written here. A new kind of
    // reply therefore needs its state added to this text first, or its test fails for showing no
    // change.
    std::string text;
    // Works for protobuf messages and for the model's own records alike, as long as they offer
    // ShortDebugString.
    const auto one = [&](const auto& record) { text += record.ShortDebugString() + ";"; };
    const auto all = [&](const auto& records) {
        std::ranges::for_each(records, one);
        text += "\n";
    };
    // Values that may be missing are written as -1, so that having no plan and having a plan at 0
    // give different texts.
    text += fmt::format("{} {} {} {} {}\n", g_player.gold, g_player.worldLv, g_player.lineupOf().heroid[0],
                        PlayerCache::getOnlineTime().value_or(-1), g_player.planOf(1) ? g_player.planOf(1)->val : -1);
    all(ItemCache::getItemAllInfo());
    all(HeroCache::heroInfo());
    all(HandbookCache::bookinfo());
    all(HeadCache::owned(Appearance::Frame));
    all(MailCache::allInfo());
    all(FriendCache::myFriendData());
    all(FriendCache::giftFriend());
    all(MissionCache::missions(MissionKind::Artifact));
    all(RankCache::boxinfo(3));
    all(each(ChatCahe::chatAllInfo(), &ChatMessage::info));
    // Private talks are kept by conversation and not in the common list, so they are written one
    // after another.
    for (const Conversation& talk : ChatCahe::chatPrivateSortInfo()) all(each(talk.info, &ChatMessage::info));
    for (const auto& [type, packs] : RechargeCache::openGiftList()) all(packs);
    if (const shop::Shop* shop = ShopCache::getShopData(1)) one(*shop);
    one(vipCache::info());
    text += fmt::format("{} {}\n", AdventureCache::openData().ctype, AdventureCache::openData().skillids.size());

    // Stands in when there is no guild. It has a name because the reference below must not outlive
    // it.
    const MyGuild none;
    const MyGuild& guild = GuildCache::joined() ? *GuildCache::myGuild() : none;
    text += fmt::format("{} {} {} {} {}\n", GuildCache::joined(), guild.base.id(), guild.base.name(),
                        guild.base.enemyid(), guild.curLevel);
    all(GuildCache::guildList());
    all(guild.log);
    all(each(GuildCache::redPackData(), &GuildRedPack::envelope));
    // These parts are absent until their own reply comes, and an absent part writes nothing, not
    // even the line break that an empty list would write.
    if (guild.member) all(*guild.member);
    if (guild.request) all(*guild.request);
    if (guild.GuildCopy) one(*guild.GuildCopy);
    if (guild.skill) all(guild.skill->at(1));
    if (GuildCache::activeData()) one(*GuildCache::activeData());
    // The battle is kept outside MyGuild, so it is written whether or not the player is in a
    // guild.
    const GuildBattle& battle = GuildCache::battle();
    all(battle.lineups);
    all(battle.positions);
    text += fmt::format("{} {} {} {}\n", battle.enemy.id, battle.enemy.name, battle.enemy.score, battle.enemy.rank);
    all(battle.enemy.positions);
    all(battle.worldRanking);
    all(battle.scoreRanking);
    return text;
}

/// The reply changes the model, but not when it is refused, and not again when it comes twice.
template <ServerMessage Reply>
void expectTakenOnce(const std::string& text) {
    // Names the message in each failure, since all the calls share these few checks.
    SCOPED_TRACE(messageIdName(Reply::kMessageId));
    const std::string before = snapshot();
    // The refusal comes first without content and then with it. The second is the stronger case:
    // the data is there and must still be ignored.
    receive<Reply>("returncode: 5");
    receive<Reply>("returncode: 5 " + text);
    EXPECT_EQ(snapshot(), before);
    receive<Reply>(text);
    const std::string after = snapshot();
    // Guards against a text that has no effect, with which the other checks would pass without
    // proving anything. The text must therefore differ from what the earlier calls left behind.
    EXPECT_NE(after, before);
    receive<Reply>(text);
    EXPECT_EQ(snapshot(), after);
}

/// The server sends these records as they stand, so the reply is taken whatever its status says; one that lacks the
/// record keeps what is held rather than losing it.
template <ServerMessage Reply>
void expectTakenWhateverTheStatus(const std::string& text) {
    SCOPED_TRACE(messageIdName(Reply::kMessageId));
    const std::string before = snapshot();
    // The first message already carries the failing status together with the record, so the change
    // can only come from a refused reply.
    receive<Reply>("returncode: 5 " + text);
    const std::string taken = snapshot();
    EXPECT_NE(taken, before);
    // Without its record the reply must not replace what is held by an empty one.
    receive<Reply>("returncode: 5");
    EXPECT_EQ(snapshot(), taken);
    receive<Reply>(text);
    EXPECT_EQ(snapshot(), taken);
}

// The calls build on each other and their order matters: a record has to be created before it is
// updated, bought from or deleted, and a reply that repeats the current state would fail for
// changing nothing.
TEST_F(Model, ARefusedOrRepeatedReplyChangesNothingAndANewLoginStartsEmpty) {
    // Taken before the first message, to be compared with the state after initCacheFile() at the
    // end.
    const std::string empty = snapshot();
    expectTakenWhateverTheStatus<player::MSG_PLAYER_ENTER_SECEN_RESP>(playerWith("gold: 1 serverid: 12"));
    expectTakenWhateverTheStatus<player::MSG_PLAYER_UPDATE_RESP>(playerWith("gold: 2 serverid: 12"));
    expectTakenWhateverTheStatus<lineup::MSG_LINEUP_LIST_RESP>("lineups { lineuptype: 1 heroid: 4 }");
    expectTakenWhateverTheStatus<player::MSG_PLAYER_ONLINE_TIME_RESP>("flag { times: 60 }");
    expectTakenWhateverTheStatus<player::MSG_PLAYER_ONLINE_AWARD_RESP>("flag { times: 70 }");
    expectTakenOnce<player::MSG_PLAYER_PLAN_RESP>("planlist { tid: 1 val: 3 }");
    expectTakenOnce<player::MSG_PLAYER_PLANUPDATE_RESP>("plan { tid: 1 val: 4 }");
    // The player's record above names server 12, so its worldlv of 40 is the one that shows in the
    // snapshot. Server 11 comes first to prove that the entry is chosen by id and not by place.
    expectTakenOnce<zone::MSG_ZONE_ITEM_LIST_RESP>("item { serverid: 11 } item { serverid: 12 worldlv: 40 }");
    expectTakenOnce<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>("ctype: 2 skillids: 7");

    expectTakenOnce<item::MSG_ITEM_BAG_RESP>("item { id: 1 count: 1 }");
    expectTakenOnce<item::MSG_ITEM_CREATE_RESP>("item { id: 2 count: 1 }");
    // Item 2 was created with a count of 1, so 3 is a change. Sent twice it must stay 3, which
    // shows that the count is set and not added.
    expectTakenOnce<item::MSG_ITEM_UPDATE_RESP>("item { id: 2 count: 3 }");
    expectTakenOnce<item::MSG_ITEM_DELETE_RESP>("itemid: 1");
    expectTakenOnce<hero::MSG_HERO_BAG_RESP>("hero { id: 1 }");
    expectTakenOnce<hero::MSG_HERO_CREATE_RESP>("hero { id: 2 }");
    expectTakenOnce<hero::MSG_HERO_UPDATE_RESP>("hero { id: 2 lv: 2 }");
    expectTakenOnce<hero::MSG_HERO_DELETE_RESP>("hero { id: 1 }");
    expectTakenOnce<hero::MSG_HERO_HANDBOOK_RESP>("handlist { configid: 5 }");
    expectTakenOnce<hero::MSG_HERO_HANDBOOKREWARD_RESP>("configid: 5");
    expectTakenOnce<player::MSG_PLAYER_GET_APPEARANCE_RESP>("data { appearancetype: 1 configid: 1 }");
    // A gain pushed again is listed again (BelongingsTest), and a loss is taken whatever its status says.
    receive<player::MSG_PLAYER_APPEARANCE_UPDATE_RESP>("data { appearancetype: 1 configid: 2 }");
    expectTakenWhateverTheStatus<player::MSG_PLAYER_APPEARANCE_DELETE_RESP>("appearancetype: 1 configid: 1");

    expectTakenOnce<mail::MSG_MAIL_LOAD_RESP>("mail { id: 1 attachment {} }");
    // A second mail is needed because the next reply reads only this one. The first is then still
    // unread, which gives the reply for all mails something to change.
    expectTakenOnce<mail::MSG_MAIL_NEW_RESP>("mail { id: 2 }");
    expectTakenOnce<mail::MSG_MAIL_READ_RESP>("id: 2");
    expectTakenOnce<mail::MSG_MAIL_ALL_READ_RESP>("");
    expectTakenOnce<mail::MSG_MAIL_DELETE_RESP>("mailid: 2");
    // Player 1 comes twice, the second time with ftype 2, so that one message fills more than the
    // plain list of friends.
    expectTakenOnce<nfriend::MSG_NFRIEND_LIST_RESP>("player { id: 1 } player { id: 1 ftype: 2 }");
    expectTakenOnce<nfriend::MSG_NFRIEND_UPDATE_RESP>("player { id: 2 }");
    expectTakenOnce<nfriend::MSG_NFRIEND_PRESENT_RESP>("friendid: 2");
    expectTakenOnce<nfriend::MSG_NFRIEND_GETPRESENT_RESP>("friendid: 1");
    expectTakenOnce<nfriend::MSG_NFRIEND_DELETE_RESP>("playerid: 1");
    // Holds a chat line and a private conversation, since the snapshot writes the two from
    // different places.
    expectTakenOnce<chat::MSG_CHAT_INIT_RESP>("chat { playerid: 1 } chatlist { playerid: 2 chatlist { playerid: 2 } }");
    expectTakenOnce<chat::MSG_CHAT_CHANNEL_RESP>("chat { playerid: 3 channel: CHANNEL_WORLD }");
    // The snapshot reads a single kind of mission, and datatype 4 is the one that shows up there.
    // The update then raises the progress of the same mission.
    expectTakenOnce<mission::MSG_MISSION_GET_LIST_RESP>("datatype: 4 list { datatype: 4 configid: 1 }");
    expectTakenOnce<mission::MSG_MISSION_UPDATE_RESP>("mission { datatype: 4 configid: 1 progress: 1 }");

    // The shop is looked up by configid 1, not by its id 9. The purchase that follows raises the
    // count of goods 1, so it has to come before the renewal that puts goods 2 in their place.
    expectTakenWhateverTheStatus<shop::MSG_SHOP_INIT_RESP>("shop { id: 9 configid: 1 goods { id: 1 } }");
    expectTakenOnce<shop::MSG_SHOP_BUY_GOODS_RESP>("goods { id: 1 buy_count: 1 }");
    expectTakenWhateverTheStatus<shop::MSG_SHOP_RENOVATE_RESP>("shop { id: 9 configid: 1 goods { id: 2 } }");
    expectTakenOnce<shop::MSG_SHOP_UPDATE_RESP>("configid: 1 freecount: 2");
    expectTakenOnce<recharge::MSG_RECHARGE_LIMITGIFTPACK_RESP>("giftlist { giftid: 1 rechargetype: 5 }");
    expectTakenOnce<recharge::MSG_RECHARGE_VIPGIFT_RESP>("vipgiftlist { vipid: 1 }");
    expectTakenOnce<recharge::MSG_RECHARGE_GETVIPGIFT_RESP>("vipid: 1 status: 1");
    // The rank type has to be 3, the only one whose boxes the snapshot writes.
    expectTakenOnce<ranking::MSG_RANKING_BOX_RESP>("ranktype: 3 list { boxindex: 1 }");
    expectTakenOnce<ranking::MSG_RANKING_GETBOX_RESP>("ranktype: 3 boxindex: 1");

    // The own guild's replies are kept only inside a guild.
    GuildCache::enterWith(1, 1);
    using namespace faction;
    expectTakenWhateverTheStatus<MSG_FACTION_LIST_RESP>("faction { id: 1 } levelid: 2");
    // The id matches the guild just entered. The base update that follows changes only the name,
    // from a to b, which is enough to show in the snapshot.
    expectTakenWhateverTheStatus<MSG_FACTION_INFO_RESP>("faction { id: 1 name: 'a' }");
    expectTakenWhateverTheStatus<MSG_FACTION_UPATE_BASE_RESP>("faction { id: 1 name: 'b' }");
    expectTakenWhateverTheStatus<MSG_FACTION_BATTLE_START_RESP>("enemyid: 2");
    expectTakenWhateverTheStatus<MSG_FACTION_MEMBER_RESP>("member { playerid: 1 }");
    // Member 2 is added next to member 1, then raised to level 9. Deleting member 1 afterwards
    // leaves a list that is not empty.
    expectTakenWhateverTheStatus<MSG_FACTION_CREATE_MEMBER_RESP>("member { playerid: 2 }");
    expectTakenWhateverTheStatus<MSG_FACTION_UPDATE_MEMBER_RESP>("member { playerid: 2 lv: 9 }");
    expectTakenWhateverTheStatus<MSG_FACTION_DELETE_MEMBER_RESP>("memberid: 1");
    expectTakenWhateverTheStatus<MSG_FACTION_REQUEST_LIST_RESP>("request { id: 1 }");
    expectTakenWhateverTheStatus<MSG_FACTION_CREATE_REQUEST_RESP>("request { id: 2 }");
    expectTakenWhateverTheStatus<MSG_FACTION_DELETE_REQUEST_RESP>("requestid: 1");
    expectTakenOnce<MSG_FACTION_LOG_RESP>("log { log: 'x' }");
    // The list sets the number of levels and the update below then moves on to level 3, so each of
    // the two has its own change to show.
    expectTakenWhateverTheStatus<MSG_FACTION_LEVEL_LIST_RESP>("count: 2");
    expectTakenOnce<MSG_FACTION_LEVEL_UPDATE_RESP>("levelid: 3");
    expectTakenOnce<MSG_FACTION_GETTASK_RESP>("totalactive: 5");
    // The envelopes are created at now(), so that their age is zero when they arrive.
    expectTakenOnce<MSG_FACTION_REDENVELOPE_LIST_RESP>(
        fmt::format("envelope {{ id: 1 configid: 1 create_time: {} }}", now()));
    expectTakenWhateverTheStatus<MSG_FACTION_REDENVELOPE_RESP>(
        fmt::format("envelope {{ id: 2 configid: 1 create_time: {} }}", now()));
    expectTakenOnce<player::MSG_PLAYER_TRICKINFO_RESP>("tricklist { profession: 1 pos: 1 }");
    expectTakenOnce<player::MSG_PLAYER_TRICK_RESP>("profession: 1 pos: 1 lv: 1");
    expectTakenOnce<MSG_FACTION_UPDATE_LINEUP_RESP>("lineup { id: 4 hero { id: 1 } }");
    // Our own positions and the enemy's come in two messages and are kept apart, which is why the
    // snapshot writes both lists.
    expectTakenOnce<MSG_FACTION_LOOK_RESP>("position { craft: 1 pos: 2 hp: 50 }");
    expectTakenOnce<MSG_FACTION_LOOK_ENEMY_RESP>("factionid: 9 position { craft: 2 pos: 1 }");
    expectTakenOnce<MSG_FACTION_WORLD_RANK_RESP>("rank { name: 'w' faction { name: 'g' icon: 3 } }");
    expectTakenOnce<MSG_FACTION_RANK_RESP>("rank { id: 9 score: 40 }");

    // The list of servers arrives before the caches are made anew and must outlast them, because
    // it belongs to the account and not to one login.
    receive<login::MSG_LOGIN_LOGIN_ACCOUNT_RESP>("servers { id: 4 }");
    initCacheFile();
    EXPECT_EQ(snapshot(), empty);
    EXPECT_TRUE(LoginCache::getServerInfoById(4));
    // Shows that the caches made for the new login are handed messages too, and are not merely
    // empty.
    expectTakenOnce<item::MSG_ITEM_BAG_RESP>("item { id: 1 count: 1 }");
}

// Without a last server the choice falls on 3: server 1 is open but has another flag, and server 2
// is closed. Once the account names server 2 it is returned even though it is closed.
TEST_F(Model, TheLastServerFallsBackToTheFirstOpenNewOne) {
    const std::string servers =
        "servers { id: 1 flag: 3 status: smooth } servers { id: 2 flag: 2 status: closed } "
        "servers { id: 3 flag: 1 status: smooth } ";
    receive<login::MSG_LOGIN_LOGIN_ACCOUNT_RESP>(servers);
    EXPECT_EQ(LoginCache::getLastServer()->id(), 3);
    receive<login::MSG_LOGIN_AUTOENTER_GAME_RESP>(servers + "account { last_server: 2 actors { serverid: 2 } }");
    // A refusal without servers or account must not wipe what the earlier reply brought.
    receive<login::MSG_LOGIN_LOGIN_ACCOUNT_RESP>("returncode: 5");
    EXPECT_EQ(LoginCache::getLastServer()->id(), 2);
    EXPECT_TRUE(LoginCache::serverIsHaveRole(2));
    EXPECT_FALSE(LoginCache::serverIsHaveRole(3));
}

TEST_F(Model, ACachesTimersOutliveTheScreensAndEndWithIt) {
    struct Ticking : Cache<Ticking> {
        explicit Ticking(int& ticks) {
            timers().every(1, [&ticks] { ++ticks; });
        }
    };
    // Declared before the cache because its timer holds a reference to it, so it must be destroyed
    // later.
    int ticks = 0;
    std::optional<Ticking> cache(ticks);
    // Takes down all screens while the cache lives on. A timer tied to a screen would end here and
    // ticks would stay at 0.
    g_manager().cleanAll();
    // The timer fires at about 1 and 2 seconds. Stopping at 2.5 keeps the count clear of the
    // moment when a tick is due, and the 2 seconds after the reset would add more ticks if the
    // timer had survived.
    driver.wait(2.5, 0.1);
    cache.reset();
    driver.wait(2, 0.1);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Model, RecordsWithoutATableRowLightNoDotAndSpareTheOthers) {
    // The high level and the large amounts of gold and experience rule out that a dot stays dark
    // for want of means. What is left as a reason is the missing table row.
    enter("lv: 100 gold: 999999999 hero_exp: 999999999 factionid: 1");
    // The rowless item comes first, so the count of 3 for item 1001 shows that the records after
    // it are still taken in.
    receive<item::MSG_ITEM_BAG_RESP>(
        "item { id: 1 configid: 987654 count: 99 } item { id: 2 configid: 1001 count: 3 }");
    receive<hero::MSG_HERO_BAG_RESP>("hero { id: 5 configid: 987654 lv: 1 star: 5 rune_hole: 1 equip_hole: 987654 }");
    // Hero 5 has no table row and hero 6 is not in the bag, so the lineup covers both ways for a
    // hero to be unknown.
    receive<lineup::MSG_LINEUP_LIST_RESP>("lineups { lineuptype: 1 heroid: 5 heroid: 6 }");
    receive<hero::MSG_HERO_HANDBOOK_RESP>("handlist { configid: 987654 }");
    receive<player::MSG_PLAYER_PLAN_RESP>("planlist { tid: 987654 val: 99 }");
    receive<shop::MSG_SHOP_INIT_RESP>("shop { id: 9 configid: 987654 goods { id: 1 } }");
    receive<faction::MSG_FACTION_INFO_RESP>("faction { id: 1 lv: 987654 }");
    receive<faction::MSG_FACTION_REDENVELOPE_RESP>("envelope { id: 2 configid: 987654 }");
    receive<player::MSG_PLAYER_TRICKINFO_RESP>("tricklist { profession: 99 pos: 99 }");
    // Sends a rowless mission of each of four kinds with plenty of progress, so that a dot
    // comparing progress alone would light.
    for (const int kind : {1, 2, 3, 4}) {
        receive<mission::MSG_MISSION_GET_LIST_RESP>(
            fmt::format("datatype: {0} list {{ datatype: {0} configid: 987654 progress: 99 }}", kind));
    }

    EXPECT_EQ(ItemCache::getItemCount(1001), 3);
    // The bag holds 99 of this item, but without a row they count as none.
    EXPECT_EQ(ItemCache::getItemCount(987654), 0);
    EXPECT_EQ(HeroCache::isInLineup(5), 1);
    // The dots are asked while this array is built, after the last message, so each of them sees
    // all the rowless records at once.
    const std::pair<const char*, bool> dots[] = {
        {"heroes", reddotHeroTabMain()},
        {"equipment", reddotHeroEquip(5)},
        {"runes", reddotHeroRunePart(5, 1)},
        {"souls", reddotSoulTab(5)},
        {"institute", reddotRaceReseach(1)},
        {"pieces", reddotPieceMain()},
        {"handbook", HandbookCache::reddotHandbookRace(1)},
        {"plan", PlayerCache::reddotPlanPass(987654)},
        {"missions", MissionCache::reddotHookMain()},
        {"trials", MissionCache::reddotAdvAchievement()},
        {"shop", ShopCache::reddotShopFree()},
        {"guild activity", GuildCache::reddotActive()},
    };
    for (const auto& [name, shown] : dots) EXPECT_FALSE(shown) << name;
}

}  // namespace
}  // namespace tarn::test

// Finding, joining and founding a guild, and the hall it leads to: the rules as tables, and the screens over replies
// fed to the caches, with what they send.
#include "base/Strings.h"
#include "cache/GuildCache.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Widget.h"
#include "guild/rules/GuildJoining.h"
#include "net/NetWorkManager.h"
#include "proto/faction.pb.h"
#include "runtime/Config.h"
#include "screens/Navigation.h"
#include "screens/lists/ListCell.h"
#include "screens/routes/guild.h"
#include "screens/routes/guildbattles.h"
#include "tests/guild/GuildScreens.h"

namespace tarn::test {
namespace {

// Wide characters count one and ASCII letters a half, and the sum is rounded up: "公会ab" is 2 + 1 =
// 3, "公会团a" is 3.5 and so 4. Bytes that form no character add nothing, so "公\xff" stays 1 where
// even a half would have made it 2.
TEST(GuildJoining, NamesMeasureWideCharactersWholeAndOthersByHalves) {
    struct Case {
        std::string_view name;
        int measure;
    };
    const Case cases[] = {{"ab", 1},      {"abc", 2},      {"公会", 2}, {"公会ab", 3}, {"公a", 2},      {"公会团a", 4},
                          {"abcdefg", 4}, {"abcdefgh", 4}, {"", 0},     {"é", 1},      {"\x80\x80", 0}, {"公\xff", 1}};
    for (const Case& entry : cases) EXPECT_EQ(guildNameMeasure(entry.name), entry.measure) << entry.name;

    // Both bounds are inclusive. With 2 to 6, two wide characters and six pass, one and seven
    // fail. The empty name has a fault of its own, apart from TooShort, and the 200 letters
    // measure 100, so the limit is on the measure whatever the script.
    EXPECT_EQ(checkGuildName("", 2, 6), GuildNameFault::Empty);
    EXPECT_EQ(checkGuildName("公", 2, 6), GuildNameFault::TooShort);
    EXPECT_EQ(checkGuildName("公会", 2, 6), GuildNameFault::None);
    EXPECT_EQ(checkGuildName("镜湖守望者团", 2, 6), GuildNameFault::None);
    EXPECT_EQ(checkGuildName("镜湖守望者团队", 2, 6), GuildNameFault::TooLong);
    EXPECT_EQ(checkGuildName(std::string(200, 'a'), 2, 6), GuildNameFault::TooLong);
}

// Reads the guilds out of a text-format list reply. The vector holds copies, because the parsed
// reply ends with this function.
std::vector<faction::Faction> guilds(const std::string& text) {
    const auto list = parsed<faction::MSG_FACTION_LIST_RESP>(text);
    return {list.faction().begin(), list.faction().end()};
}

// Reduces the chosen guilds to their ids and keeps their order, so ElementsAre checks the order
// too. The pointers lead into the caller's list, which has to outlive them.
std::vector<uint32_t> ids(const std::vector<const faction::Faction*>& shown) {
    std::vector<uint32_t> all;
    for (const faction::Faction* guild : shown) all.push_back(guild->id());
    return all;
}

// A guild at its limit (5 of 5) and one above it (6 of 5) both count as full, so the filter must
// compare with "less than" and not with "not equal".
TEST(GuildJoining, TheFilterKeepsGuildsWithRoomAndTheSearchMatchesBytesAsTyped) {
    const auto list = guilds(
        "faction { id: 1 name: 'a.b' curr_member: 5 max_member: 5 } faction { id: 2 name: 'ab' curr_member: 6 "
        "max_member: 5 } faction { id: 3 name: 'Ab.' curr_member: 1 max_member: 5 }");
    EXPECT_THAT(ids(shownGuilds(list, false)), ElementsAre(1, 2, 3));
    EXPECT_THAT(ids(shownGuilds(list, true)), ElementsAre(3));
    // The typed text is no pattern: "." finds only the names with a dot, and "a*" finds none,
    // though as a pattern it would match each of them. Case counts as well, so "a" passes over
    // 'Ab.'.
    EXPECT_THAT(ids(foundGuilds(list, ".")), ElementsAre(1, 3));
    EXPECT_THAT(ids(foundGuilds(list, "a")), ElementsAre(1, 2));
    EXPECT_THAT(ids(foundGuilds(list, "a*")), IsEmpty());
}

// Label and permission are settled separately. A guild whose level or power condition is not met
// keeps its usual label and only loses canApply, and a pending request changes the label while
// canApply stays true.
TEST(GuildJoining, ARowOffersWhatThePlayerMayDo) {
    struct Case {
        std::string guild;
        Applicant player;
        bool pending;
        int label;
        bool canApply;
    };
    // The conditions are met by equality: level 10 passes needlv 10 and fails 11, power 1000
    // passes needpower 1000 and 999 fails. The player is written as {level, power}.
    const Case cases[] = {
        {"verify: 1 curr_member: 3 max_member: 5", {10, 0}, false, 420, true},
        {"verify: 0 curr_member: 3 max_member: 5", {10, 0}, false, 906, true},
        {"verify: 1 curr_member: 5 max_member: 5", {10, 0}, false, 1115, false},
        {"verify: 1 curr_member: 6 max_member: 5", {10, 0}, false, 420, false},
        {"verify: 1 curr_member: 3 max_member: 5", {10, 0}, true, 74, true},
        {"needlv: 11 curr_member: 3 max_member: 5", {10, 0}, false, 906, false},
        {"needpower: 1000 curr_member: 3 max_member: 5", {10, 999}, false, 906, false},
        {"needlv: 10 needpower: 1000 curr_member: 3 max_member: 5", {10, 1000}, false, 906, true},
    };
    for (const Case& entry : cases) {
        const JoinOffer offer = joinOffer(parsed<faction::Faction>(entry.guild), entry.player, entry.pending);
        EXPECT_EQ(offer.label, TextId{entry.label}) << entry.guild;
        EXPECT_EQ(offer.canApply, entry.canApply) << entry.guild;
        EXPECT_EQ(offer.pending, entry.pending) << entry.guild;
    }
    // A condition of level 1 shuts nobody out, so the row shows the level only from 2 on.
    EXPECT_FALSE(joinOffer(parsed<faction::Faction>("needlv: 1"), {}, false).showLevel);
    EXPECT_TRUE(joinOffer(parsed<faction::Faction>("needlv: 2"), {}, false).showLevel);
}

// The level runs from 1 to 50, and an untouched 0 becomes 1 in either direction. Power moves by
// 1000 and stops at 0, so 500 lowered once gives 0 and not -500.
TEST(GuildJoining, TheFoundingSteppersKeepTheirBounds) {
    EXPECT_EQ(stepLevelCondition(0, -1), 1u);
    EXPECT_EQ(stepLevelCondition(0, 1), 1u);
    EXPECT_EQ(stepLevelCondition(50, 1), 50u);
    EXPECT_EQ(stepLevelCondition(7, -1), 6u);
    EXPECT_EQ(stepPowerCondition(0, -1), 0);
    EXPECT_EQ(stepPowerCondition(500, -1), 0);
    EXPECT_EQ(stepPowerCondition(0, 1), 1000);
}

// The widget path of a part of one row in the founding screen's list. Rows are numbered from 1 by
// their place in what is drawn, so the same number can name another guild once the filter is
// ticked.
std::string row(int index, std::string_view name) {
    return fmt::format("UIGuildCreate/ListView_guild/Cell_{}/{}", index, name);
}

// Ticking the filter takes out the full guild of row 2, and the guild of row 3 moves up into its
// number. That is why row 2 is read again under another name and row 3 must be gone.
TEST_F(Screens, TheListFollowsTheFilterOnEveryDrawing) {
    openCreate();
    EXPECT_EQ(sent(), "FACTION_LIST");
    reply<faction::MSG_FACTION_LIST_RESP>(kList);
    driver.wait(0.2);
    EXPECT_EQ(driver.text(row(1, "Text_guild_name")), "镜湖守望者  (Lv 5)");
    EXPECT_EQ(driver.text(row(1, "Text_master")), "会长：甲");
    EXPECT_TRUE(driver.isShown(row(3, "Text_lv_need")));
    EXPECT_TRUE(grey(row(2, "Button_accept_apply")));  // full
    EXPECT_TRUE(grey(row(3, "Button_accept_apply")));  // below the level asked for
    EXPECT_FALSE(grey(row(1, "Button_accept_apply")));

    driver.tap("UIGuildCreate/CheckBox_find");
    driver.wait(0.2);
    EXPECT_EQ(driver.text(row(2, "Text_guild_name")), "拾光小筑  (Lv 2)");
    // A list that arrives while the box is ticked still leaves the full guild out.
    NetWorkManager::sendMsg(msg::MSGID_FACTION_LIST_REQ);
    reply<faction::MSG_FACTION_LIST_RESP>(kList);
    driver.wait(0.2);
    EXPECT_EQ(driver.text(row(2, "Text_guild_name")), "拾光小筑  (Lv 2)");
    EXPECT_FALSE(driver.find(row(3, "Text_guild_name")));
}

TEST_F(Screens, AnAnsweredRequestStaysPendingThroughTheFilter) {
    openCreate();
    reply<faction::MSG_FACTION_LIST_RESP>(kList);
    driver.wait(0.2);
    // Empties the record of sent messages, which still holds the list request of the opening, so
    // that the next check sees the tap alone.
    sent();
    driver.tap(row(1, "Button_accept_apply"));
    EXPECT_EQ(sent(), "FACTION_REQUEST factionid=101");
    // The tap by itself marks nothing. The row changes from applying to withdrawing only when the
    // server has accepted the request.
    EXPECT_FALSE(driver.isShown(row(1, "Button_remove")));
    reply<faction::MSG_FACTION_REQUEST_RESP>();
    EXPECT_TRUE(driver.isShown(row(1, "Button_remove")));
    EXPECT_FALSE(driver.isShown(row(1, "Button_accept_apply")));
    // The filter draws the rows anew, so the mark survives only if it is taken from the stored
    // requests and not from the old row's widgets.
    driver.tap("UIGuildCreate/CheckBox_find");
    driver.wait(0.2);
    EXPECT_TRUE(driver.isShown(row(1, "Button_remove")));
    EXPECT_TRUE(isScreenOpen(route::UIGuildCreate));
}

// A reply with a return code other than zero is a refusal. Both the row and the cache are checked,
// since a mark left in the cache would come back with the next drawing.
TEST_F(Screens, ARefusedRequestMarksNothing) {
    openCreate();
    reply<faction::MSG_FACTION_LIST_RESP>(kList);
    driver.wait(0.2);
    driver.tap(row(1, "Button_accept_apply"));
    reply<faction::MSG_FACTION_REQUEST_RESP>("returncode: 1069");
    EXPECT_FALSE(driver.isShown(row(1, "Button_remove")));
    EXPECT_TRUE(GuildCache::myRequestId().empty());
}

TEST_F(Screens, AGuildWithoutApprovalLeadsToTheHall) {
    openCreate();
    // The guild carries no verify field, which reads as false: it takes members without approval.
    // The accepted request therefore means membership, and the screen gives way to the hall
    // instead of showing a pending row.
    reply<faction::MSG_FACTION_LIST_RESP>(
        "faction { id: 104 name: '赤砂商会' lv: 1 curr_member: 2 max_member: 11 chairmanname: '丁' }");
    driver.wait(0.2);
    sent();
    driver.tap(row(1, "Button_accept_apply"));
    EXPECT_EQ(sent(), "FACTION_REQUEST factionid=104");
    reply<faction::MSG_FACTION_REQUEST_RESP>();
    EXPECT_FALSE(isScreenOpen(route::UIGuildCreate));
    EXPECT_TRUE(isScreenOpen(route::UIGuildHall));
    expectToast(919);
}

// Each tap on the buy button gets one step further: diamonds first (99 fails, 100 is enough), then
// the empty name, the short one of measure 1 and the long one of measure 7. The empty send record
// afterwards shows that none of these attempts reached the server.
TEST_F(Screens, FoundingChecksInOrderAndSendsTheForm) {
    update("diamond: 99");
    openCreate();
    driver.tap("UIGuildCreate/Button_guildcreate");
    sent();
    driver.tap("UIGuildCreate/Button_create_buy");
    expectToast(312);
    EXPECT_FALSE(toasted(428));  // the empty name waits for the diamonds
    update("diamond: 100");
    driver.tap("UIGuildCreate/Button_create_buy");
    expectToast(428);
    driver.type("UIGuildCreate/TextField_import_guild_name", "公");
    driver.tap("UIGuildCreate/Button_create_buy");
    expectToast(976);
    driver.type("UIGuildCreate/TextField_import_guild_name", "镜湖守望者团队");
    driver.tap("UIGuildCreate/Button_create_buy");
    expectToast(975);
    EXPECT_EQ(sent(), "");

    driver.type("UIGuildCreate/TextField_import_guild_name", "镜湖守望者团");
    driver.tap("UIGuildCreate/Button_power_add");
    EXPECT_EQ(driver.text("UIGuildCreate/Panel_guildcreate/Text_power_need"), "1000");
    driver.tap("UIGuildCreate/Button_test_add");
    driver.tap("UIGuildCreate/Button_create_buy");
    driver.tap("UIGuildCreate/Button_create_buy");  // pays once
    // The level was never stepped, so it goes out as 0, while one step of power gives 1000. The
    // second tap comes before the reply and must not send a second form.
    EXPECT_EQ(sent(),
              "FACTION_CREATE name=\"镜湖守望者团\" notice=\"欢迎加入本公会，一起变强！\" verify=1 needlv=0 "
              "needpower=1000");
    reply<faction::MSG_FACTION_CREATE_RESP>();
    // The founding reply here carries no guild, and the client asks for the record itself.
    EXPECT_EQ(sent(), "FACTION_INFO");
    driver.waitFor(
        "the founding's toast", [&] { return toasted(900); }, 5);
    EXPECT_FALSE(isScreenOpen(route::UIGuildCreate));
    EXPECT_TRUE(isScreenOpen(route::UIGuildHall));
}

// An untouched condition is not shown as level 1. The first step down goes from 0 to 1, the case
// that stepLevelCondition(0, -1) covers.
TEST_F(Screens, TheLevelConditionStartsAtOneWhenFirstLowered) {
    openCreate();
    driver.tap("UIGuildCreate/Button_guildcreate");
    EXPECT_NE(driver.text("UIGuildCreate/Text_demands_need"), "1级");
    driver.tap("UIGuildCreate/Button_demands_minus");
    EXPECT_EQ(driver.text("UIGuildCreate/Text_demands_need"), "1级");
}

TEST_F(Screens, TheSearchCoversTheLastListOnly) {
    openCreate();
    reply<faction::MSG_FACTION_LIST_RESP>(kList);
    driver.tap("UIGuildCreate/Button_guildfind");
    sent();
    driver.type("UIGuildCreate/TextField_find_need_word", "狼");
    driver.tap("UIGuildCreate/Button_find_to");
    // Nothing is sent, because the search runs over the list already received. A reply with that
    // list therefore has to come before it.
    EXPECT_EQ(sent(), "");
    driver.wait(0.2);
    EXPECT_TRUE(driver.isShown("UIGuildCreate/Panel_guildfindresult"));
    EXPECT_EQ(driver.text("UIGuildCreate/ListView_blacklist/Cell_1/Text_guild_name"), "北境霜狼  (Lv 4)");
    driver.tap("UIGuildCreate/Button_back_find");
    // A search without a match tells so by a toast and stays on the search panel. The dot again
    // stands for itself, or it would have matched each guild.
    driver.type("UIGuildCreate/TextField_find_need_word", ".");
    driver.tap("UIGuildCreate/Button_find_to");
    expectToast(436);
    EXPECT_TRUE(driver.isShown("UIGuildCreate/Panel_guildfind"));
}

// The hall.

struct Hall : Screens {
    // Puts the player into guild 101, then feeds the guild's record and only then opens the hall.
    // The send record is emptied just before the opening, so a test can check what the hall itself
    // asks for. The record text goes in without an id, which is added here.
    void openHall(std::string_view guild, uint32_t authority = 1, std::string_view player = "lv: 40") {
        update(fmt::format("factionid: 101 authority: {} {}", authority, player));
        push<faction::MSG_FACTION_INFO_RESP>(fmt::format("faction {{ id: 101 {} }}", guild));
        sent();
        g_openDlgWithName(route::UIGuildHall, {}, Layer::_view);
        driver.step();
    }
    // A record with its numbers filled in, for tests that need the hall fully drawn. Members stand
    // at 6 of 12, a count the tests tell apart from the label's own text and from a loaded member
    // list.
    static constexpr std::string_view kGuild =
        "name: '镜湖守望者' lv: 2 enliven: 300 exp: 900 chairmanname: '甲' curr_member: 6 max_member: 12 notice: "
        "'欢迎'";
};

TEST_F(Hall, OpeningAsksForTheGuildAndDrawsIt) {
    openHall(kGuild);
    EXPECT_EQ(sent(), "FACTION_INFO, FACTION_REQUEST_LIST, FACTION_MEMBER");
    EXPECT_EQ(driver.text("UIGuildHall/Text_guild_lv"), "Lv2");
    EXPECT_EQ(driver.text("UIGuildHall/Text_main_act_num"), "900/2200");
    EXPECT_EQ(driver.text("UIGuildHall/Text_main_man_num"), "6/12");
    // A loaded member list gives the count.
    push<faction::MSG_FACTION_MEMBER_RESP>("member { playerid: 7 } member { playerid: 8 }");
    // Only the count comes from the member list, two entries here in place of the record's 6. The
    // limit of 12 is still the record's.
    EXPECT_EQ(driver.text("UIGuildHall/Text_main_man_num"), "2/12");
    // Authority 1 may not change the manifesto. The test of the locked buildings opens the hall
    // with authority 2 and finds the button.
    EXPECT_FALSE(driver.isShown("UIGuildHall/Button_change_manifesto"));
}

TEST_F(Hall, AnIncompleteRecordKeepsTheLabelsAndTheWarShut) {
    openHall("name: '镜湖守望者' lv: 2 chairmanname: '甲'");  // no activity yet
    // The record gives no member numbers, so "6/15" is the text the label already had. Drawing the
    // absent fields would show zeros instead.
    EXPECT_EQ(driver.text("UIGuildHall/Text_main_man_num"), "6/15");
    driver.tap("UIGuildHall/Button_war");
    expectToast(369);
    EXPECT_FALSE(isScreenOpen(route::UIGuildWar));
    // Asks for the record once more, so that the reply below has a request to answer. With the
    // full record the labels are drawn and the war opens.
    NetWorkManager::sendMsg(msg::MSGID_FACTION_INFO_REQ);
    reply<faction::MSG_FACTION_INFO_RESP>(fmt::format("faction {{ id: 101 {} }}", kGuild));
    EXPECT_EQ(driver.text("UIGuildHall/Text_main_man_num"), "6/12");
    driver.tap("UIGuildHall/Button_war");
    EXPECT_TRUE(isScreenOpen(route::UIGuildWar));
}

// At level 29 donating is open and the skills, which need 30, are not. The locked button answers
// with the level it waits for and opens no screen.
TEST_F(Hall, LockedBuildingsTellTheLevelAndOpenOnceReached) {
    openHall(kGuild, 2, "lv: 29");
    EXPECT_TRUE(driver.isShown("UIGuildHall/Button_change_manifesto"));
    driver.tap("UIGuildHall/Button_donate");
    EXPECT_TRUE(isScreenOpen(route::UIGuildBuild));
    g_closeDlgWithName(route::UIGuildBuild);
    driver.tap("UIGuildHall/Button_skill");
    driver.waitFor(
        "30级开启", [&] { return std::ranges::count(driver.toasts(), "30级开启") > 0; }, 5);
    EXPECT_FALSE(isScreenOpen(route::UIGuildSkill));

    update("factionid: 101 authority: 2 lv: 30");
    driver.tap("UIGuildHall/Button_skill");  // a level alone changes nothing
    EXPECT_FALSE(isScreenOpen(route::UIGuildSkill));
    // The hall takes up the new level when a guild record arrives. The record itself is the same
    // as before; its arrival is what unlocks the skills.
    NetWorkManager::sendMsg(msg::MSGID_FACTION_INFO_REQ);
    reply<faction::MSG_FACTION_INFO_RESP>(fmt::format("faction {{ id: 101 {} }}", kGuild));
    driver.tap("UIGuildHall/Button_skill");
    EXPECT_TRUE(isScreenOpen(route::UIGuildSkill));
}

// The player is at level 40 here, so it is the guild's level 2 that holds the game back.
TEST_F(Hall, TheMiniGameWaitsForTheGuildLevel) {
    openHall(kGuild);
    driver.tap("UIGuildHall/Button_disport");
    expectToast(1486);
}

// Screens are opened on top of the hall on different layers, popups as well as whole views, since
// the removal has to reach each of them wherever it lies.
TEST_F(Hall, BeingRemovedClosesEveryGuildScreenAndLeadsBackToTheGuilds) {
    openHall(kGuild, 3, "lv: 40");
    g_openDlgWithName(route::UIGuildMatch, {}, Layer::_view);  // the earlier board
    g_openDlgWithName(route::UIGuildGame, {});
    g_openDlgWithName(route::UIGuildMain, {}, Layer::_view);
    g_openDlgWithName(route::UIGuildWarShop, {});
    g_openDlgWithName(route::UIGuildNotice, {});
    driver.step();
    // Makes sure the board was really open, or its check below would pass without anything having
    // been closed.
    ASSERT_TRUE(isScreenOpen(route::UIGuildMatch));
    sent();

    // The player's own data with guild 0 is the only sign of the removal. No guild reply comes
    // with it, so the screens must react to this update.
    update("factionid: 0 authority: 0");
    expectToast(922);
    // Pointers to the routes keep the list from copying them, and the class name in the message
    // tells which screen stayed open.
    for (const RouteName* screen :
         std::initializer_list<const RouteName*>{&route::UIGuildHall, &route::UIGuildMatch, &route::UIGuildGame,
                                                 &route::UIGuildMain, &route::UIGuildWarShop, &route::UIGuildNotice}) {
        EXPECT_FALSE(isScreenOpen(*screen)) << screen->className();
    }
    EXPECT_TRUE(isScreenOpen(route::UIGuildCreate));
}

TEST_F(Hall, LeavingClosesEveryGuildScreenOnTheServersYes) {
    openHall(kGuild);
    g_openDlgWithName(route::UIGuildGame, {});
    g_openDlgWithName(route::UIGuildMain, {}, Layer::_view);
    driver.step();
    // A refused exit, as for the chairman, must leave the screens as they are. The second push
    // carries no return code, which means success, and only that one closes them.
    push<faction::MSG_FACTION_EXIT_RESP>(fmt::format("returncode: {}", int{msg::ERR_CHAIRMAN_NOT_EXIT}));
    EXPECT_TRUE(isScreenOpen(route::UIGuildGame));
    push<faction::MSG_FACTION_EXIT_RESP>();
    expectToast(921);
    for (const RouteName* screen :
         std::initializer_list<const RouteName*>{&route::UIGuildHall, &route::UIGuildGame, &route::UIGuildMain}) {
        EXPECT_FALSE(isScreenOpen(*screen)) << screen->className();
    }
    EXPECT_TRUE(isScreenOpen(route::UIGuildCreate));
}

// The chooser and the join list.

struct JoinList : Screens {
    // Goes in through the chooser as a player would. Checking the list request also takes it out
    // of the send record, so a test begins with an empty one and with kList drawn.
    void openList() {
        g_openDlgWithName(route::UIGuildHome, {});
        driver.step();
        driver.tap("UIGuildHome/Button_join");
        EXPECT_EQ(sent(), "FACTION_LIST");
        reply<faction::MSG_FACTION_LIST_RESP>(kList);
    }
    // Rows of this list are addressed by their bare place, counted from 1, without the "Cell_" of
    // the founding screen.
    std::string cell(int place, std::string_view name) {
        return fmt::format("UIGuildList/ListView_join_content/{}/{}", place, name);
    }
};

TEST_F(JoinList, RowsShowPlaceConditionAndPendingMark) {
    openList();
    // The second list brings the pending requests with it, so a request made earlier is marked
    // without a tap in this session. Unlike the founding screen, the row keeps its button, grey
    // and with another text.
    reply<faction::MSG_FACTION_LIST_RESP>(kList + " requested: 102");
    EXPECT_EQ(driver.text(cell(1, "Text_join_name")), "镜湖守望者");
    EXPECT_TRUE(driver.isShown(cell(1, "Image_rank")));
    EXPECT_EQ(driver.text(cell(1, "Text_limit_lev")), g_getStrById(TextId{1097}));
    EXPECT_EQ(driver.text(cell(2, "Text_limit_lev")), g_getStrById(TextId{1096}));
    EXPECT_EQ(driver.text(cell(3, "Text_limit_lev")), fmt::format("{}60", g_getStrById(TextId{402})));
    EXPECT_EQ(driver.text(cell(2, "Text_apply")), g_getStrById(TextId{7301}));
    EXPECT_TRUE(grey(cell(2, "Button_apply")));
    EXPECT_FALSE(grey(cell(1, "Button_apply")));
}

TEST_F(JoinList, ApplyingChecksLevelCooldownAndPendingCountInThatOrder) {
    openList();
    // Sets the time of leaving the last guild relative to the server's clock, which is the one the
    // wait is measured by.
    const auto leftAgo = [&](int64_t seconds) {
        update(fmt::format("lv: 40 exit_faction_time: {}", g_server_time() - seconds));
    };
    // The wait after leaving is one hour: 3599 seconds still refuse and 3600 let the request
    // through.
    leftAgo(3599);
    driver.tap(cell(1, "Button_apply"));
    EXPECT_EQ(sent(), "");
    // Row 3 breaks both rules at once, level 40 against 60 and the wait. Two different toasts have
    // to come from the two taps, which shows that the second tap stopped at the level and never
    // got to the wait.
    driver.tap(cell(3, "Button_apply"));  // asks for level 60: the level speaks first
    expectToast(942);
    expectToast(333);
    EXPECT_EQ(sent(), "");
    leftAgo(3600);
    driver.tap(cell(1, "Button_apply"));
    EXPECT_EQ(sent(), "FACTION_REQUEST factionid=101");
    reply<faction::MSG_FACTION_REQUEST_RESP>();
    EXPECT_EQ(driver.text(cell(1, "Text_apply")), g_getStrById(TextId{7301}));

    // Five pending requests are the limit. Their ids belong to no guild in the list, so row 2 is
    // refused for the count alone and not for being pending itself. Level and wait already pass
    // here.
    reply<faction::MSG_FACTION_LIST_RESP>(kList + " requested: [1, 2, 3, 4, 5]");
    driver.tap(cell(2, "Button_apply"));
    expectToast(7302);
    EXPECT_EQ(sent(), "");
}

TEST_F(JoinList, ARefusedRequestMarksNothing) {
    openList();
    driver.tap(cell(1, "Button_apply"));
    reply<faction::MSG_FACTION_REQUEST_RESP>("returncode: 1069");
    EXPECT_EQ(driver.text(cell(1, "Text_apply")), g_getStrById(TextId{7300}));
    EXPECT_TRUE(GuildCache::myRequestId().empty());
}

TEST_F(JoinList, OneKeyJoinLeadsToTheHallOnceAndClosesTheChooser) {
    openList();
    sent();
    driver.tap("UIGuildList/Button_accede");
    driver.tap("UIGuildList/Button_accede");
    // Two taps before the answer make one request. The refusal that follows keeps the list open,
    // so the player can try again.
    EXPECT_EQ(sent(), "FACTION_AUTO_ENTER");
    reply<faction::MSG_FACTION_AUTO_ENTER_RESP>("returncode: 1070");
    EXPECT_TRUE(isScreenOpen(route::UIGuildList));
    EXPECT_FALSE(isScreenOpen(route::UIGuildHall));
    driver.tap("UIGuildList/Button_accede");
    // Takes out what the new tap sent, so the check after the reply sees only the request for the
    // guild's record.
    sent();
    reply<faction::MSG_FACTION_AUTO_ENTER_RESP>();
    EXPECT_EQ(sent(), "FACTION_INFO");
    EXPECT_TRUE(isScreenOpen(route::UIGuildHall));
    EXPECT_FALSE(isScreenOpen(route::UIGuildHome));
    EXPECT_FALSE(isScreenOpen(route::UIGuildList));
}

// The guilds arrive with levels 1 to 30 in rising order, so 公会30 on top proves that the screen
// sorts them. Place 4 shows its number, where the first place has a picture.
TEST_F(JoinList, ALongListBuildsOnlyTheRowsNearTheView) {
    openList();
    std::string many;
    for (int id = 1; id <= 30; ++id)
        many += fmt::format("faction {{ id: {} name: '公会{}' lv: {} curr_member: 1 max_member: 10 }} ", id, id, id);
    reply<faction::MSG_FACTION_LIST_RESP>(many);
    EXPECT_EQ(driver.text(cell(1, "Text_join_name")), "公会30");  // the highest level first
    EXPECT_EQ(driver.text(cell(4, "Text_rank_num")), "4");
    EXPECT_FALSE(driver.isShown(cell(4, "Image_rank")));
    auto& list = *driver.find("UIGuildList/ListView_join_content").as<ListView>();
    // Counts the items whose root exists, which a cell gets only when it is built. The cast is
    // unchecked and relies on this list holding nothing but ListCell items.
    const auto built = [&] {
        return std::ranges::count_if(
            list.items(), [](Node* item) { return static_cast<bool>(static_cast<ListCell*>(item)->root()); });
    };
    // Of 30 rows fewer than 15 may be built, or the list would not be saving work. The lower bound
    // of 7 catches the opposite error, a view left partly empty.
    EXPECT_LT(built(), 15);
    EXPECT_GE(built(), 7);
}

TEST_F(JoinList, FoundingForTheVipPublisherWaitsForVipExperience) {
    struct Case {
        std::string_view publisher;
        int64_t vipExp;
        bool opens;
    };
    g_openDlgWithName(route::UIGuildHome, {});
    // The same experience is not asked of both publishers: the first needs 300 and fails at 299,
    // the second opens at 0.
    for (const Case entry : {Case{"mirel", 299, false}, Case{"mirel", 300, true}, Case{"quopal", 0, true}}) {
        // The chooser was opened once before the loop, so the publisher and the experience have to
        // be read at the tap and not at the opening.
        Config::current().FAXINGNAME = std::string(entry.publisher);
        update(fmt::format("vipexp: {}", entry.vipExp));
        driver.tap("UIGuildHome/Button_found");
        EXPECT_EQ(isScreenOpen(route::UIGuildCreate), entry.opens) << entry.publisher << entry.vipExp;
        if (!entry.opens) expectToast(1903);
        // Closes the founding screen before the next case, or the last one's open screen would
        // answer for it.
        g_closeDlgWithName(route::UIGuildCreate);
        driver.step();
    }
}

}  // namespace
}  // namespace tarn::test

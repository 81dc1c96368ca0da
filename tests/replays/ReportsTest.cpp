// The battle reports: the rules of categories, collecting and the chat channels' waits; the report cache over its
// replies; and the hub, its two lists and the share picker over a peer that answers nothing, with what they send.
#include "base/Format.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "replays/reports/VideoCache.h"
#include "replays/rules/ReportRules.h"
#include "replays/rules/ShareRules.h"
#include "runtime/GameUserDefault.h"
#include "screens/Navigation.h"
#include "screens/routes/battle.h"
#include "screens/routes/heroes.h"
#include "screens/routes/replays.h"
#include "screens/text/ChatFormat.h"
#include "tests/arena/Heard.h"
#include "tests/support/Errors.h"

namespace tarn::test {
namespace {

// The label of a category depends on which screen asks: 999 has no label in the hub but reads as
// text 1000 in the player's own lists, and 17 has none even there.
TEST(ReportRules, NamesCategoriesAndDecidesCollectPresses) {
    struct Category {
        int fighttype;
        bool ownLists;
        std::optional<int> text;
    };
    for (const Category& entry : std::initializer_list<Category>{
             {0, false, 1001}, {16, false, 9}, {24, true, 1006}, {999, false, {}}, {999, true, 1000}, {17, true, {}}}) {
        // The label is an optional enum, so it is turned into an optional int to compare with the
        // table, where an empty value means that no label is expected.
        const auto label = categoryLabel(entry.fighttype, entry.ownLists);
        EXPECT_EQ(label ? std::optional<int>(static_cast<int>(*label)) : std::nullopt, entry.text) << entry.fighttype;
    }
    // Removing is decided before the count is looked at, so even 25 held reports don't block it.
    // Adding is bounded: with 19 held one more fits, with 20 the answer is Full.
    EXPECT_EQ(collectPress(true, 25), CollectPress::Remove);
    EXPECT_EQ(collectPress(false, 19), CollectPress::Add);
    EXPECT_EQ(collectPress(false, 20), CollectPress::Full);
    // The second number is the allowance and is itself reachable: after 9 of 10 one praise is
    // left, after 10 of 10 none.
    EXPECT_TRUE(mayPraise(9, 10));
    EXPECT_FALSE(mayPraise(10, 10));
}

TEST(ShareRules, EachChannelWaitsItsOwnTime) {
    struct Case {
        std::string_view stored;
        int64_t now;
        int64_t cooldown;
        bool waiting;
    };
    // A wait ends when the time passed equals the cooldown. Stored 991 at 1000 is 9 seconds of 10
    // and still waits, while 990 is exactly 10 and doesn't. The same edge holds for 15 (986
    // against 985) and for 5 (996 against 995). Empty text, text with letters and a negative
    // number end in no wait.
    const Case cases[] = {
        {"", 1000, 10, false},   {"991", 1000, 10, true},   {"990", 1000, 10, false},
        {"986", 1000, 15, true}, {"985", 1000, 15, false},  {"996", 1000, 5, true},
        {"995", 1000, 5, false}, {"12ab", 1000, 10, false}, {"-5", 1000, 10, false},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(shareCoolingDown(storedShareTime(entry.stored), entry.now, entry.cooldown), entry.waiting)
            << entry.stored << " " << entry.cooldown;
}

// Takes the first row of the hero table instead of a fixed id, because a report that names a
// fighter unknown to the tables is left out of the cache. The table must not be empty.
int heroConfig() {
    return g_tabSrc<TAB_Hero>().front().id;
}

/// A report of two sides with one hero each, in the first slot of the attacker and the third of the defender.
std::string report(uint64_t id, int fighttype, std::string_view extra = "", int hero = 0) {
    // Zero stands for the default hero; a test passes another id to make both sides name that
    // fighter.
    const int config = hero ? hero : heroConfig();
    // Doubled braces are literal ones for the formatter. The id also goes into both names and the
    // battle id, so report 4 has 甲4, 乙4 and battle 9004. The extra text lands inside the record
    // after both sides, where it can set fields such as praised or collection. Tests count on the
    // fixed numbers: 4 plays, 2 forwards, 6 praises, round 3 of 15.
    return fmt::format(
        "recordlist {{ id: {0} fighttype: {1} battleid: {2} result: 1 play: 4 forward: 2 praise: 6 maxround: 15 "
        "round: 3 create_time: 1736913600 "
        "ack {{ id: 11 name: '甲{0}' lv: 80 power: 123456 rank: 5 herolist {{ id: 501 configid: {3} lv: 80 star: 5 }} "
        "lineup {{ heroid: [501, 0, 0, 0, 0, 0, 0, 0, 0] }} }} "
        "def {{ id: 12 name: '乙{0}' lv: 70 power: 99999 rank: 4 herolist {{ id: 601 configid: {3} lv: 70 star: 5 }} "
        "lineup {{ heroid: [0, 0, 601, 0, 0, 0, 0, 0, 0] }} }} {4} }}",
        id, fighttype, 9000 + id, config, extra);
}

// Ids run upwards from the first one, so a count of 3 from 5 gives reports 5, 6 and 7.
std::string reports(int count, int fighttype = 16, uint64_t first = 1) {
    std::string text;
    for (int each = 0; each < count; ++each) text += report(first + each, fighttype);
    return text;
}

struct ReportCacheTest : Model {};

// Replies are fed straight to the cache here, with no screen open, so the counts checked are those
// that the cache moves by itself.
TEST_F(ReportCacheTest, CopiesEachListAndKeepsTheCountsThatTheScreensTest) {
    receive<warreport::MSG_WARREPORT_LIST_RESP>("praisenum: 3 " + reports(2));
    ASSERT_EQ(VideoCache::info().size(), 2u);
    const Report& first = VideoCache::info()[0];
    EXPECT_EQ(first.atk.name, "甲1");
    // Index 2 is the third slot, where the report puts the defender's hero.
    EXPECT_EQ(first.def.line.at(2), 601u);
    // A side finds its own heroes only: 601 is the defender's, while 501 belongs to the attacker
    // and gives null.
    EXPECT_NE(first.def.heroWithId(601), nullptr);
    EXPECT_EQ(first.def.heroWithId(501), nullptr);
    EXPECT_TRUE(first.attackerWon());
    EXPECT_EQ(VideoCache::praise(), 3);

    // The reply itself adds one to the count, from 3 to 4, and marks the report with that id.
    receive<warreport::MSG_WARREPORT_PRAISE_RESP>("id: 2");
    EXPECT_EQ(VideoCache::praise(), 4);
    EXPECT_THAT(each(VideoCache::info(), &Report::praised), ElementsAre(false, true));
    // A refusal is no news.
    receive<warreport::MSG_WARREPORT_PRAISE_RESP>("returncode: 1 id: 1");
    EXPECT_EQ(VideoCache::praise(), 4);

    // The collection's reply sets the running count from the number of reports in it.
    receive<warreport::MSG_WARREPORT_COLLECTION_LIST_RESP>(reports(3, 16, 5));
    EXPECT_EQ(VideoCache::collectTimes(), 3);
    // Added or removed, the report leaves the collection; the running count is the screens' to move.
    receive<warreport::MSG_WARREPORT_COLLECTION_RESP>("id: 6");
    EXPECT_THAT(each(VideoCache::collect(), &Report::id), ElementsAre(5u, 7u));
    EXPECT_EQ(VideoCache::collectTimes(), 3);
    // A new list replaces the old one and its count together: without a praisenum the count falls
    // from 4 to 0.
    receive<warreport::MSG_WARREPORT_LIST_RESP>("");
    EXPECT_EQ(VideoCache::praise(), 0);
    EXPECT_TRUE(VideoCache::info().empty());
}

// Both numbers fit an unsigned 32-bit field but not a signed one, where 4294967295 would turn into
// -1 and 4294967294 into -2.
TEST_F(ReportCacheTest, RoundsPastWhatAnIntHoldsAreKeptAsSentRatherThanTurningNegative) {
    std::string text = report(1, 16);
    const std::string_view rounds = "maxround: 15 round: 3";
    // The searched text must match the wording in report() exactly. If it isn't found, replace
    // throws for a position past the end.
    text.replace(text.find(rounds), rounds.size(), "maxround: 4294967295 round: 4294967294");
    receive<warreport::MSG_WARREPORT_LIST_RESP>(text);
    ASSERT_EQ(VideoCache::info().size(), 1u);
    EXPECT_EQ(VideoCache::info()[0].round, 4294967294);
    EXPECT_EQ(VideoCache::info()[0].maxround, 4294967295);
}

TEST_F(ReportCacheTest, AReportNamingAnUnknownFighterIsLeftOutWithAnErrorThatNamesIt) {
    CapturedLog log;
    // Report 2 names the unknown fighter in its hero lists. Report 3 has good heroes and names one
    // only in its note, so the check has to reach there as well. Report 1 stays, because one bad
    // record doesn't cost the whole reply.
    receive<warreport::MSG_WARREPORT_LIST_RESP>(report(1, 16) + report(2, 16, "", 987654) +
                                                report(3, 16, "note { id: 1 configid: 4242424 }"));
    EXPECT_THAT(each(VideoCache::info(), &Report::id), ElementsAre(1u));
    EXPECT_THAT(log.text, testing::HasSubstr("battle report 2 left out: it names fighter 987654"));
    EXPECT_THAT(log.text, testing::HasSubstr("battle report 3 left out: it names fighter 4242424"));
}

/// The hub and its lists, over a peer that answers nothing.
struct ReportHub : OverAPeer {
    ReportHub() {
        // Signs the player in before any screen opens, since the screens and the chat lines refer
        // to this id.
        receive<player::MSG_PLAYER_ENTER_SECEN_RESP>(
            fmt::format("player {{ id: {} lv: 60 name: 'me' warreportpraise: 2 servertime: {} }}", kMe, now()));
        // Reading what was sent also empties it. This call drops what signing in caused, so a
        // test's first check sees its own requests.
        sent();
    }
    static constexpr int kMe = Model::kMe;

    void open() {
        g_openDlgWithName(route::UIVideo, {}, Layer::_view);
        driver.step();
    }
    std::string text(std::string_view path) const { return driver.text(fmt::format("UIVideo/{}", path)); }
    bool shown(std::string_view path) const { return driver.isShown(fmt::format("UIVideo/{}", path)); }
    // Gives a path and not a text, so that tests can tap, find or read the same widget. Cells
    // count from 1, so Cell_1 is the first report of the reply.
    std::string cell(int index, std::string_view path) const {
        return fmt::format("UIVideo/ListView_video/Cell_{}/Panel_video/{}", index, path);
    }
};

TEST_F(ReportHub, ListsTheFirstTabAndDrawsEachReportFromItsRecord) {
    open();
    EXPECT_EQ(sent(), "WARREPORT_LIST fighttype=0");
    reply<warreport::MSG_WARREPORT_LIST_RESP>("fighttype: 0 praisenum: 3 " + report(1, 16) + report(2, 20));
    // The caption sets the praises used, taken from praisenum, against the allowance of 10.
    EXPECT_EQ(text("Text_clickit"), formatText(g_getStrById(TextId{999}), "3/10"));
    EXPECT_FALSE(shown("Image_no_list"));
    EXPECT_EQ(driver.text(cell(1, "Text_name_l")), "甲1");
    EXPECT_EQ(driver.text(cell(1, "Text_lv_r")), "lv 70");
    EXPECT_EQ(driver.text(cell(1, "Text_round")), "3/15" + std::string(g_getStrById(TextId{326})));
    // Fight type 16 maps to text 9, as in the category rules above.
    EXPECT_EQ(driver.text(cell(1, "Text_type")), g_getStrById(TextId{9}));
    // The record's result of 1 means that the attacker won, and the attacker stands on the left.
    EXPECT_TRUE(driver.isShown(cell(1, "Image_win_l")));
    EXPECT_FALSE(driver.isShown(cell(1, "Image_win_r")));
    // The qualifying arena's reports show ranks; others none.
    EXPECT_EQ(driver.text(cell(1, "Text_rank_l")), fmt::format("{}:5", g_getStrById(TextId{477})));
    EXPECT_TRUE(driver.isShown(cell(1, "Image_arrow_r")));
    EXPECT_FALSE(driver.isShown(cell(2, "Text_rank_l")));
    // The selected tab asks nothing again; another empties the list at once.
    driver.tap("UIVideo/ListView_tab/Button_tab_0");
    EXPECT_EQ(sent(), "");
    driver.tap("UIVideo/ListView_tab/Button_tab_18");
    // No reply has come yet at this point, so the missing cell below is the work of the tab press
    // alone.
    EXPECT_EQ(sent(), "WARREPORT_LIST fighttype=18");
    EXPECT_FALSE(driver.isShown("UIVideo/ListView_video/Cell_1"));
    reply<warreport::MSG_WARREPORT_LIST_RESP>("fighttype: 18 " + report(3, 18));
    EXPECT_FALSE(driver.isShown(cell(1, "Image_arrow_l")));
    // A slot with a hero opens its card.
    driver.tap(cell(1, "Panel_hero_line_12"));
    driver.until(route::UISpaceHeroMessage);
    g_closeDlgWithName(route::UISpaceHeroMessage);
    driver.step();
    driver.tap("UIVideo/ListView_tab/Button_tab_26");
    reply<warreport::MSG_WARREPORT_LIST_RESP>("fighttype: 26");
    // The empty reply for this tab brings up the notice that the first list kept hidden.
    EXPECT_TRUE(shown("Image_no_list"));
}

TEST_F(ReportHub, APlayCountsTheWatchAndAsksForTheBattle) {
    open();
    reply<warreport::MSG_WARREPORT_LIST_RESP>("fighttype: 0 " + report(4, 16));
    // Drops the list request, so that the next check holds nothing but what the play button sends.
    sent();
    driver.tap(cell(1, "Button_round"));
    // One press sends two messages in this order: the watch is counted with optype 2, then the
    // battle is asked for by its battle id, 9000 + 4.
    EXPECT_EQ(sent(), "WARREPORT_OPERATION id=4 fighttype=16 optype=2, PLAYER_PLAY_BACK battleid=9004");
    // The count goes from 4 to 5 although the peer has answered nothing, so the cell moves it by
    // itself.
    EXPECT_EQ(driver.text(cell(1, "Text_play")), "5");
    driver.tap(cell(1, "Button_data"));
    driver.until(route::UIFightData);
}

TEST_F(ReportHub, PraisesUntilTheAllowanceIsUsedUpAndShowsTheAwards) {
    open();
    // With 9 of 10 used, exactly one praise is left. Report 3 comes already praised, so its button
    // is off and carries the other caption from the start.
    reply<warreport::MSG_WARREPORT_LIST_RESP>("fighttype: 0 praisenum: 9 " + report(1, 16) +
                                              report(3, 16, "praised: 1"));
    sent();
    EXPECT_FALSE(driver.find(cell(2, "Button_click"))->isTouchEnabled());
    EXPECT_EQ(driver.text(cell(2, "Button_click/Text_btn")), g_getStrById(TextId{1612}));

    driver.tap(cell(1, "Button_click"));
    EXPECT_EQ(sent(), "WARREPORT_PRAISE id=1");
    // The number goes from 6 to 7 and the button goes off at the press, before the reply.
    EXPECT_EQ(driver.text(cell(1, "Text_praise")), "7");
    EXPECT_FALSE(driver.find(cell(1, "Button_click"))->isTouchEnabled());
    // The reply moves the used count from 9 to 10, which changes the caption to the text for a
    // spent allowance, and its award is shown as a toast.
    reply<warreport::MSG_WARREPORT_PRAISE_RESP>("id: 1 award { configid: 8001 count: 500 }");
    EXPECT_EQ(text("Text_clickit"), g_getStrById(TextId{1611}));
    EXPECT_THAT(driver.toasts(), testing::Contains(testing::HasSubstr("500")));

    driver.tap("UIVideo/ListView_tab/Button_tab_16");
    // Report 2 isn't praised, so its button still takes a tap. The spent allowance stops the
    // press: nothing is sent and the player gets a toast.
    reply<warreport::MSG_WARREPORT_LIST_RESP>("fighttype: 16 praisenum: 10 " + report(2, 16));
    sent();
    driver.tap(cell(1, "Button_click"));
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(toasted(1611));
}

TEST_F(ReportHub, CollectsUpToTwentyAndRemovesAtAnyCount) {
    // Fills the collection to its limit before the hub opens. The ids run from 100 to 119, so
    // report 1 below isn't among them and would be the twenty-first.
    receive<warreport::MSG_WARREPORT_COLLECTION_LIST_RESP>(reports(20, 16, 100));
    open();
    reply<warreport::MSG_WARREPORT_LIST_RESP>("fighttype: 0 " + report(1, 16));
    sent();
    driver.tap(cell(1, "Button_collect"));
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(toasted(1494));

    driver.tap("UIVideo/ListView_tab/Button_tab_16");
    // Report 100 is marked as collected, so its button removes, which a full collection allows.
    reply<warreport::MSG_WARREPORT_LIST_RESP>("fighttype: 16 " + report(100, 16, "collection: 1"));
    sent();
    EXPECT_EQ(driver.text(cell(1, "Button_collect/Text_btn")), g_getStrById(TextId{1010}));
    driver.tap(cell(1, "Button_collect"));
    EXPECT_EQ(sent(), "WARREPORT_COLLECTION id=100 optype=0");
    EXPECT_TRUE(toasted(1610));
    // The screen moves the count from 20 to 19 at the press, without a reply. That frees a place,
    // so the second press on the same button adds the report again and brings the count back to
    // 20.
    EXPECT_EQ(VideoCache::collectTimes(), 19);
    EXPECT_EQ(driver.text(cell(1, "Button_collect/Text_btn")), g_getStrById(TextId{980}));
    driver.tap(cell(1, "Button_collect"));
    EXPECT_EQ(sent(), "WARREPORT_COLLECTION id=100 optype=1");
    EXPECT_EQ(VideoCache::collectTimes(), 20);
}

TEST_F(ReportHub, TheCollectionRemovesAReportAndTellsTheHub) {
    open();
    reply<warreport::MSG_WARREPORT_LIST_RESP>("fighttype: 0 " + report(7, 16, "collection: 1"));
    driver.tap("UIVideo/Button_collect_show");
    driver.until(route::UIVideoCollect);
    // Nothing has been read since the hub opened, so the hub's own request comes first.
    EXPECT_EQ(sent(), "WARREPORT_LIST fighttype=0, WARREPORT_COLLECTION_LIST");
    // The same report 7 arrives with type 999 here, which has a label in the player's own lists
    // alone.
    reply<warreport::MSG_WARREPORT_COLLECTION_LIST_RESP>(report(7, 999, "collection: 1"));
    const std::string collected = "UIVideoCollect/ListView_video/Cell_1/Panel_video/";
    EXPECT_EQ(driver.text(collected + "Text_type"), g_getStrById(TextId{1000}));
    EXPECT_EQ(driver.text("UIVideoCollect/Text_collect_num"), formatText(g_getStrById(TextId{1009}), "1/20"));
    driver.tap(collected + "Button_collect");
    EXPECT_EQ(sent(), "WARREPORT_COLLECTION id=7 optype=0");
    // The hub lies under the collection, and its cell changes its caption at the press.
    EXPECT_EQ(driver.text(cell(1, "Button_collect/Text_btn")), g_getStrById(TextId{980}));
    // The cell leaves the collection when the reply takes the report out of the cache, and the
    // caption then falls from 1/20 to 0/20.
    reply<warreport::MSG_WARREPORT_COLLECTION_RESP>("id: 7");
    EXPECT_TRUE(driver.isShown("UIVideoCollect/Image_no_list"));
    EXPECT_EQ(driver.text("UIVideoCollect/Text_collect_num"), formatText(g_getStrById(TextId{1009}), "0/20"));
}

// A praise from either list greys its button and the hub's cell of the report, and leaves both captions; a report
// that the server says is praised reads so in the lists as in the hub.
TEST_F(ReportHub, APraiseFromEitherListGreysTheHubsCellAndAPraisedReportReadsSoInTheLists) {
    // The two lists are filled by different message types, which are template arguments, so each
    // case carries a function that sends its reply.
    struct Case {
        const Route<>& screen;
        std::string_view name;
        std::function<void(ReportHub&, const std::string&)> answer;
    };
    const Case cases[] = {
        {route::UIVideoCollect, "UIVideoCollect",
         [](ReportHub& hub, const std::string& reports) {
             hub.reply<warreport::MSG_WARREPORT_COLLECTION_LIST_RESP>(reports);
         }},
        {route::UIVideoRecords, "UIVideoRecords",
         [](ReportHub& hub, const std::string& reports) {
             hub.reply<warreport::MSG_WARREPORT_PERSONAL_RECORD_RESP>(reports);
         }},
    };
    const std::string praise(g_getStrById(TextId{7811}));
    const std::string praised(g_getStrById(TextId{1612}));
    open();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Sends the hub's list afresh for each case, so that report 7 is unpraised again after the
        // first case has praised it.
        reply<warreport::MSG_WARREPORT_LIST_RESP>("fighttype: 0 praisenum: 3 " + report(7, 16));
        g_openDlgWithName(entry.screen, {}, Layer::_view);
        driver.step();
        sent();
        // Report 7 is in the hub and in the list, so a praise must reach both cells. Report 8 is
        // in the list only and comes already praised.
        entry.answer(*this, report(7, 16) + report(8, 16, "praised: 1"));
        const auto listed = [&](int index, std::string_view path) {
            return fmt::format("{}/ListView_video/Cell_{}/Panel_video/{}", entry.name, index, path);
        };
        EXPECT_FALSE(driver.find(listed(2, "Button_click"))->isTouchEnabled());
        EXPECT_FALSE(driver.find(listed(2, "Button_click")).as<Widget>()->isBright());
        EXPECT_EQ(driver.text(listed(2, "Button_click/Text_btn")), praised);

        driver.tap(listed(1, "Button_click"));
        EXPECT_EQ(sent(), "WARREPORT_PRAISE id=7");
        // A button praised just now goes off and dims but keeps its old caption, unlike that of
        // report 8, which the server sent as praised.
        for (const std::string& button : {listed(1, "Button_click"), cell(1, "Button_click")}) {
            EXPECT_FALSE(driver.find(button)->isTouchEnabled()) << button;
            EXPECT_FALSE(driver.find(button).as<Widget>()->isBright()) << button;
            EXPECT_EQ(driver.text(button + "/Text_btn"), praise) << button;
        }
        EXPECT_EQ(driver.text(listed(1, "Text_praise")), "7");
        g_closeDlgWithName(entry.screen);
        driver.step();
    }
}

TEST_F(ReportHub, OwnRecordsRefuseACollectOnceTwentyAreHeld) {
    // The records screen asks for its own list alone, so the count of 20 has to be in the cache
    // before it opens.
    receive<warreport::MSG_WARREPORT_COLLECTION_LIST_RESP>(reports(20, 16, 100));
    g_openDlgWithName(route::UIVideoRecords, {}, Layer::_view);
    driver.step();
    EXPECT_EQ(sent(), "WARREPORT_PERSONAL_RECORD");
    reply<warreport::MSG_WARREPORT_PERSONAL_RECORD_RESP>(report(1, 999) + report(100, 999, "collection: 1"));
    // The pattern is put together at run time, where the formatter can't check it while compiling,
    // hence the runtime wrapper at each use.
    const std::string own = "UIVideoRecords/ListView_video/Cell_{}/Panel_video/Button_collect";
    driver.tap(fmt::format(fmt::runtime(own), 1));
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(toasted(1494));
    // Scrolls the list so that the second cell can be tapped.
    driver.drag("UIVideoRecords/ListView_video", {0, 600});
    driver.tap(fmt::format(fmt::runtime(own), 2));
    EXPECT_EQ(sent(), "WARREPORT_COLLECTION id=100 optype=0");
}

/// The picker over a peer: each channel's wait, the guild, and when a share is done.
struct SharePicker : ReportHub {
    // The share times are kept in the stored settings, so they are blanked to let each test start
    // with no channel waiting.
    SharePicker() {
        for (const ShareChannel& channel : kShareChannels) GameUserDefault::setString(channel.key, "");
    }
    void openFor(route::VideoShareTipsArgs args) {
        g_openDlgWithName(route::UIVideoShareTips, std::move(args));
        driver.step();
    }
    std::string battle() const { return writeShare(BattleShare{.atkName = "乙", .defName = "甲", .battleId = 9001}); }
    // Plays the server's echo of a chat line. By default it comes from the signed-in player, which
    // is what the picker takes as a finished share.
    void ownLine(int player = kMe) {
        reply<chat::MSG_CHAT_CHANNEL_RESP>(fmt::format("chat {{ playerid: {} channel: CHANNEL_WORLD }}", player));
    }
};

TEST_F(SharePicker, EachChannelWaitsItsOwnTimeAndAPlayerWithoutGuildHasTwoButtons) {
    openFor({.data = battle(), .type = route::kShareBattle});
    // The player was signed in without a guild.
    EXPECT_FALSE(driver.isShown("UIVideoShareTips/Button_guild"));
    driver.tap("UIVideoShareTips/Button_world");
    // A battle travels in param and leaves context empty. The record of what was sent shows quotes
    // escaped, so the expected text needs the same.
    EXPECT_EQ(sent(), fmt::format("CHAT_CHANNEL channel=CHANNEL_WORLD context=\"\" playerid={} param=\"{}\"", kMe,
                                  replaceAll(battle(), "\"", "\\\"")));
    EXPECT_TRUE(toasted(1608));
    // After 9 seconds the world channel still refuses, and the tenth opens it again.
    driver.clock.advance(9);
    driver.tap("UIVideoShareTips/Button_world");
    EXPECT_EQ(sent(), "");
    EXPECT_TRUE(toasted(1424));
    driver.clock.advance(1);
    driver.tap("UIVideoShareTips/Button_world");
    EXPECT_THAT(sent(), testing::StartsWith("CHAT_CHANNEL channel=CHANNEL_WORLD"));
    // The world channel has just begun a new wait, and this one still sends, so the waits are
    // separate.
    driver.tap("UIVideoShareTips/Button_service");
    EXPECT_THAT(sent(), testing::StartsWith("CHAT_CHANNEL channel=CHANNEL_SERVER"));
    // Another player's line leaves the picker open; the player's own closes it. Nothing was the hub's to count.
    ownLine(12);
    EXPECT_TRUE(isScreenOpen(route::UIVideoShareTips));
    ownLine();
    EXPECT_FALSE(isScreenOpen(route::UIVideoShareTips));
    EXPECT_EQ(sent(), "");
    // The wait is the device's, and outlasts the picker.
    openFor({.data = battle(), .type = route::kShareBattle});
    driver.tap("UIVideoShareTips/Button_service");
    EXPECT_EQ(sent(), "");
}

TEST_F(SharePicker, AnAchievementIsSentAsFilteredWordsWithoutAToast) {
    openFor({.data = "我完成了成就|3001", .type = route::kShareText});
    driver.tap("UIVideoShareTips/Button_world");
    // Plain text goes into context behind the prefix for typed lines, and there is no param.
    EXPECT_EQ(sent(), fmt::format("CHAT_CHANNEL channel=CHANNEL_WORLD context=\"{}我完成了成就|3001\" playerid={}",
                                  kTypedPrefix, kMe));
    EXPECT_FALSE(toasted(1608));
}

TEST_F(SharePicker, AShareFromTheHubIsCountedOnceThePlayersOwnLineIsIn) {
    open();
    reply<warreport::MSG_WARREPORT_LIST_RESP>("fighttype: 0 " + report(1, 16));
    sent();
    driver.tap(cell(1, "Button_share"));
    driver.until(route::UIVideoShareTips);
    driver.tap("UIVideoShareTips/Button_world");
    // Drops the chat line, so that the next check shows what the echo alone sets off.
    sent();
    ownLine();
    // The share is counted with optype 3 after the echo and not at the press, and the cell's
    // forwards go from 2 to 3.
    EXPECT_EQ(sent(), "WARREPORT_OPERATION id=1 fighttype=16 optype=3");
    EXPECT_EQ(driver.text(cell(1, "Text_forward")), "3");
}

}  // namespace
}  // namespace tarn::test

#include <algorithm>
#include <array>

#include <gmock/gmock.h>

#include "arena/model/TournamentCache.h"
#include "arena/rules/CupRules.h"
#include "battle/playback/ReplayReplies.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "proto/arena.pb.h"
#include "proto/player.pb.h"
#include "proto/zone.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/arena.h"
#include "screens/routes/battle.h"
#include "screens/routes/framework.h"
#include "tests/arena/Heard.h"

namespace tarn::test {
namespace {

TEST(CupRules, AMatchShowsItsResultOnceFoughtAndAsksForItsReplayOnceAfterAPush) {
    using enum MatchLook;
    using enum CupTab;
    struct Case {
        const char* what;
        MatchDrawingInput input;
        MatchDrawing drawing;
    };
    const Case cases[] = {
        {"ready section",
         {.tab = MyMatch, .matchStage = 1, .matchRound = 3, .stage = 1, .round = 3, .section = 1},
         {Versus, false}},
        {"guess section",
         {.tab = MyMatch, .matchStage = 1, .matchRound = 3, .stage = 1, .round = 3, .section = 2},
         {Versus, false}},
        {"battle section after a push",
         {.tab = MyMatch, .matchStage = 1, .matchRound = 3, .stage = 1, .round = 3, .section = 3, .playArmed = true},
         {Result, true}},
        {"battle section, replay already asked",
         {.tab = MyMatch, .matchStage = 1, .matchRound = 3, .stage = 1, .round = 3, .section = 3},
         {Result, false}},
        {"an earlier stage and round",
         {.tab = Bracket, .matchStage = 1, .matchRound = 6, .stage = 2, .round = 1, .section = 1, .playArmed = true},
         {Result, false}},
        // Decided in the bracket: its result, in the ready and guess sections too, and no replay of its own.
        {"decided in the bracket",
         {.tab = Bracket,
          .matchStage = 2,
          .matchRound = 2,
          .stage = 2,
          .round = 2,
          .section = 1,
          .playArmed = true,
          .decidedInBracket = true},
         {Result, false}},
        {"between evenings",
         {.tab = MyMatch, .matchStage = 2, .matchRound = 2, .stage = 2, .round = 2},
         {AsBefore, false}},
        {"the guessing tab follows the section",
         {.tab = Guessing, .matchStage = 1, .matchRound = 6, .stage = 2, .round = 1, .section = 2},
         {Versus, false}},
        {"the guessing tab after the cup", {.tab = Guessing, .playArmed = true, .guessHeld = true}, {Result, true}},
        // Fought, but no record names the winner yet: no winner, and the replay waits for it.
        {"the battle section before its record",
         {.tab = Guessing, .stage = 2, .round = 1, .section = 3, .playArmed = true, .resultNamed = false},
         {Versus, false}},
        {"after the cup before its record",
         {.tab = Guessing, .playArmed = true, .guessHeld = true, .resultNamed = false},
         {Versus, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(matchDrawing(c.input), c.drawing) << c.what;
}

TEST(CupRules, ABracketShowsTheResultsThatTheCupHasReached) {
    // A group's seven matches come round by round: four, then two, then its final.
    EXPECT_EQ(groupResultsShown(2, 4), 0u);
    EXPECT_EQ(groupResultsShown(2, 5), 4u);
    EXPECT_EQ(groupResultsShown(2, 6), 4u);
    EXPECT_EQ(groupResultsShown(2, 7), 6u);
    EXPECT_EQ(groupResultsShown(3, 7), 7u);
    EXPECT_EQ(groupResultsShown(0, 7), 7u);
    EXPECT_EQ(groupResultsShown(1, 7), 0u);

    EXPECT_EQ(localTopResultsShown(3, 1, 3), 0u);
    EXPECT_EQ(localTopResultsShown(3, 2, 1), 2u);
    EXPECT_EQ(localTopResultsShown(3, 2, 3), 3u);
    EXPECT_EQ(localTopResultsShown(0, 0, 0), 3u);
    EXPECT_EQ(localTopResultsShown(2, 3, 3), 0u);

    // The zone's semifinal round, in its guess section: the quarterfinals are fought, the semifinals not.
    EXPECT_TRUE(crossTopShowsResult(1, 3, 2, 2));
    EXPECT_FALSE(crossTopShowsResult(2, 3, 2, 2));
    EXPECT_TRUE(crossTopShowsResult(2, 3, 2, 3));
    EXPECT_FALSE(crossTopShowsResult(3, 3, 2, 3));
    EXPECT_TRUE(crossTopShowsResult(3, 0, 0, 0));
}

TEST(CupRules, AStakeStaysBetweenOneUnitAndTheCoinsHeldAndPreviewsItsReturn) {
    EXPECT_EQ(stake::maximum(9), 0);
    EXPECT_EQ(stake::maximum(25), 2);
    EXPECT_EQ(stake::maximum(-5), 0);
    struct Step {
        int64_t made;
        int64_t expected;
    };
    const Step steps[] = {
        {stake::reduced(1, 0), 0}, {stake::added(1, 0), 0},  // fewer than ten coins: every change makes it none
        {stake::reduced(1, 1), 1}, {stake::added(1, 1), 1},  // one unit
        {stake::reduced(2, 2), 1}, {stake::reduced(1, 2), 1}, {stake::added(1, 2), 2}, {stake::added(5, 9), 6},
    };
    for (size_t at = 0; at < std::size(steps); ++at) EXPECT_EQ(steps[at].made, steps[at].expected) << "step " << at;
    EXPECT_EQ(stake::returnText(1, 15000), "15");
    EXPECT_EQ(stake::returnText(1, 15500), "15.5");
    EXPECT_EQ(stake::returnText(3, 15500), "46.5");
    EXPECT_EQ(oddsText(17500), "1.75");
}

TEST(CupRules, ACommentHasOneToFortyCharactersOfAnyWidth) {
    EXPECT_FALSE(isSendableComment(""));
    EXPECT_TRUE(isSendableComment("a"));
    std::string chinese;
    for (int at = 0; at < 40; ++at) chinese += "冠";
    EXPECT_TRUE(isSendableComment(chinese));
    EXPECT_FALSE(isSendableComment(chinese + "军"));
    EXPECT_FALSE(isSendableComment(std::string(41, 'x')));
}

}  // namespace
}  // namespace tarn::test

namespace tarn::test {
namespace {

/// The cup's screens over the models, connected to a peer that answers nothing.
struct CupScreen : OverAPeer {
    CupScreen() {
        receive<player::MSG_PLAYER_ENTER_SECEN_RESP>(
            fmt::format("player {{ id: {} servertime: {} lv: 90 name: 'me' }}", Model::kMe, now()));
        sent();
    }
};

// The device's clock stands at Wednesday 15 January 2025: the zone's cup opens on the coming Saturday.
TEST_F(CupScreen, BeforeTheCupTheTitleGivesItsDayInItsOwnForm) {
    g_openDlgWithName(route::UIArenaHigh, {route::kCrossServerCup}, Layer::_view);
    driver.step();
    EXPECT_EQ(driver.text("UIArenaHigh/Text_title"), "冠军赛将于 01-18 开启");
}

TEST_F(CupScreen, EachCupsPushesReachOnlyItsOwnScreen) {
    g_openDlgWithName(route::UIArenaHigh, {route::kCrossServerCup}, Layer::_view);
    driver.step();
    // The local cup ends: the cross-server screen stays.
    receive<arena::MSG_ARENA_CHAMP_END_RESP>("");
    driver.step();
    EXPECT_TRUE(isScreenOpen(route::UIArenaHigh));
    g_closeMoreDlgWithName(route::UIArenaHigh, std::nullopt);
    driver.step();

    g_openDlgWithName(route::UIArenaHigh, {}, Layer::_view);
    driver.step();
    receive<zone::MSG_ZONE_CHAMP_END_RESP>("");
    driver.step();
    EXPECT_TRUE(isScreenOpen(route::UIArenaHigh));
    // Its own end closes it, even one that reports a fault.
    receive<arena::MSG_ARENA_CHAMP_END_RESP>("returncode: 1019");
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UIArenaHigh));
}

TEST_F(CupScreen, ARoundAboutToBeFoughtIsToldAwayFromTheCupAndLeadsToItsOwnCup) {
    // The zone's round: its notice names it and leads to the cross-server screen.
    receive<zone::MSG_ZONE_CHAMP_UPDATE_RESP>("stage: 2 round: 1 section: 1");
    driver.step();
    sent();
    ASSERT_TRUE(isScreenOpen(route::UIArenaHighTips));
    EXPECT_EQ(driver.text("UIArenaHighTips/Text_title"), "跨服冠军赛");
    EXPECT_THAT(driver.text("UIArenaHighTips/Text_des"), testing::StartsWith("64强赛即将开战"));
    driver.tap("UIArenaHighTips/Button_go");
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UIArenaHighTips));
    ASSERT_TRUE(isScreenOpen(route::UIArenaHigh));
    EXPECT_EQ(sent(), "ZONE_CHAMP_GUESS_INFO");

    // Neither the battle nor the betting section tells anything, and nor does a round while the cup is on screen.
    for (const char* section : {"section: 2", "section: 3", "section: 1"}) {
        receive<zone::MSG_ZONE_CHAMP_UPDATE_RESP>(fmt::format("stage: 2 round: 2 {}", section));
        driver.step();
        EXPECT_FALSE(isScreenOpen(route::UIArenaHighTips)) << section;
    }
    g_closeMoreDlgWithName(route::UIArenaHigh, std::nullopt);
    g_openDlgWithName(route::UIArenaMain, {}, Layer::_view);
    driver.step();
    receive<arena::MSG_ARENA_CHAMP_UPDATE_RESP>("stage: 1 round: 2 section: 1");
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UIArenaHighTips));
    g_closeMoreDlgWithName(route::UIArenaMain, std::nullopt);
    driver.step();

    // The local cup's, named as its own screen names it.
    receive<arena::MSG_ARENA_CHAMP_UPDATE_RESP>("stage: 1 round: 3 section: 1");
    driver.step();
    ASSERT_TRUE(isScreenOpen(route::UIArenaHighTips));
    EXPECT_EQ(driver.text("UIArenaHighTips/Text_title"), "冠军赛");
    EXPECT_THAT(driver.text("UIArenaHighTips/Text_des"), testing::StartsWith("选拔赛第3轮即将开战"));
    // It goes by itself once the cup's screen is open.
    g_openDlgWithName(route::UIArenaHigh, {}, Layer::_view);
    driver.step();
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UIArenaHighTips));
}

TEST_F(CupScreen, CommentsScrollAsTheyWereWrittenAndASentOneJoinsTheListOnce) {
    g_openDlgWithName(route::UIArenaHigh, {}, Layer::_view);
    driver.step();
    EXPECT_EQ(sent(), "ARENA_CHAMP_BULLET_LIST");
    // Another player's words are text: markup in them is shown as written.
    receive<arena::MSG_ARENA_CHAMP_BULLET_LIST_RESP>("bullet { playerid: 11 context: '#C(#FF0000)红' }");
    driver.step();
    EXPECT_EQ(driver.text("UIArenaHigh/Panel_bullet/Panel_bullet_item/Text_bullet"), "#C(#FF0000)红");
    EXPECT_FALSE(driver.isShown("UIArenaHigh/Panel_bullet/Panel_bullet_item/Image_bullet_frame"));

    receive<arena::MSG_ARENA_CHAMP_SEND_BULLET_RESP>(
        fmt::format("bullet {{ playerid: {} context: '决赛见' }}", Model::kMe));
    driver.step();
    ASSERT_EQ(ArenaHighCache::current().bulletList.size(), 2u);
    EXPECT_EQ(ArenaHighCache::current().bulletList.back().context, "决赛见");
}

TEST_F(CupScreen, CommentsSwitchedOffMakeNothingAndComeBackWhenSwitchedOn) {
    g_openDlgWithName(route::UIArenaHigh, {}, Layer::_view);
    driver.step();
    ASSERT_EQ(sent(), "ARENA_CHAMP_BULLET_LIST");
    reply<arena::MSG_ARENA_CHAMP_BULLET_LIST_RESP>(
        "bullet { playerid: 11 context: '好' } bullet { playerid: 12 context: '妙' }");
    const auto layer = [&]() -> Node& { return *driver.find("UIArenaHigh/Panel_bullet"); };
    // The words of the comments that fly over the screen and show.
    const auto shown = [&] {
        std::vector<std::string> words;
        if (!layer().isShown()) return words;
        for (Node* comment : layer().children()) {
            if (comment->isShown()) words.push_back(comment->get<Label>("Text_bullet").text());
        }
        return words;
    };
    ASSERT_EQ(shown(), std::vector<std::string>{"好"});
    driver.tap("UIArenaHigh/Button_barrage");
    EXPECT_TRUE(shown().empty());
    // Two turns pass, and the longest flight of the one that was flying ends.
    driver.wait(9);
    EXPECT_TRUE(layer().children().empty()) << "no comment is made while they are switched off";
    driver.tap("UIArenaHigh/Button_barrage");
    driver.wait(9);
    EXPECT_THAT(shown(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(shown(), testing::Each(testing::AnyOf("好", "妙")));
}

// One comment every four seconds, however many the player sent: each sent one starts the turns again from itself.
TEST_F(CupScreen, SentCommentsKeepTheCommentsToOnePace) {
    g_openDlgWithName(route::UIArenaHigh, {}, Layer::_view);
    driver.step();
    ASSERT_EQ(sent(), "ARENA_CHAMP_BULLET_LIST");
    reply<arena::MSG_ARENA_CHAMP_BULLET_LIST_RESP>("bullet { playerid: 11 context: '好' }");
    for (const char* words : {"决赛见", "加油"}) {
        receive<arena::MSG_ARENA_CHAMP_SEND_BULLET_RESP>(
            fmt::format("bullet {{ playerid: {} context: '{}' }}", Model::kMe, words));
        driver.step();
    }
    // Each start shows its comment at once; after them, a comment every four seconds that flies at most 5.1 s has
    // at most two in the air at a time, where a cycle for each sent one would have three.
    driver.wait(6);
    size_t most = 0;
    for (int step = 0; step < 32; ++step) {
        driver.wait(0.5);
        most = std::max(most, driver.find("UIArenaHigh/Panel_bullet")->children().size());
    }
    EXPECT_GE(most, 1u);
    EXPECT_LE(most, 2u);
}

TEST_F(CupScreen, ACrossServerStakeShowsAndIsBoundByTheZonesOwnCoins) {
    receive<player::MSG_PLAYER_UPDATE_RESP>(fmt::format("player {{ id: {} guess_money: 5000 }}", Model::kMe));
    receive<zone::MSG_ZONE_CHAMP_GUESS_MONEY_RESP>("guessnum: 25");
    receive<zone::MSG_ZONE_CHAMP_GUESS_INFO_RESP>(
        "vs { atk { actorid: 701 name: '甲' } def { actorid: 702 name: '乙' } } atk_odds: 15500 def_odds: 19500");
    g_openDlgWithName(route::UIArenaHighGuessCost, {.side = 1, ._type = route::kCrossServerCup});
    driver.step();
    EXPECT_EQ(driver.text("UIArenaHighGuessCost/Text_cost_num"), "25");
    EXPECT_EQ(driver.text("UIArenaHighGuessCost/Text_get_num"), "15.5");
    driver.tap("UIArenaHighGuessCost/Button_max");
    EXPECT_EQ(driver.text("UIArenaHighGuessCost/Text_coin_num"), "20");
    driver.tap("UIArenaHighGuessCost/Button_Sure");
    EXPECT_EQ(sent(), "ZONE_CHAMP_GUESS actorid=701 num=20");
    reply<zone::MSG_ZONE_CHAMP_GUESS_RESP>("actorid: 701");
    EXPECT_FALSE(isScreenOpen(route::UIArenaHighGuessCost));
    EXPECT_EQ(ZoneChampion::current().guessed.guessed, 1u);
}

TEST_F(CupScreen, TheStatisticsOfAMatchNameEachSideAndLeaveLaterReplaysOpen) {
    g_openDlgWithName(route::UIArenaHighRecords);
    driver.step();
    EXPECT_EQ(sent(), "ARENA_CHAMP_LOG");
    receive<arena::MSG_ARENA_CHAMP_LOG_RESP>(
        "log { atk_id: 11 atk_name: '攻方' def_id: 12 def_name: '守方' battleid: 77 atkwin: 1 off_score: -3 stage: 2 "
        "round: 3 }");
    driver.until("UIArenaHighRecords/ListView_mu_video/1/Button_video");
    EXPECT_EQ(driver.text("UIArenaHighRecords/ListView_mu_video/1/Text_race"), "8强赛");
    driver.tap("UIArenaHighRecords/ListView_mu_video/1/Button_video");
    EXPECT_EQ(sent(), "PLAYER_PLAY_BACK battleid=77");
    EXPECT_TRUE(ReplayReplies::current().isNotOpenFight);
    // A refusal ends the mark too: a replay asked for elsewhere afterwards opens.
    reply<player::MSG_PLAYER_PLAY_BACK_RESP>("returncode: 1019");
    EXPECT_FALSE(ReplayReplies::current().isNotOpenFight);
    EXPECT_FALSE(isScreenOpen(route::UIFightData));

    driver.tap("UIArenaHighRecords/ListView_mu_video/1/Button_video");
    sent();
    reply<player::MSG_PLAYER_PLAY_BACK_RESP>("data { goundid: 5000 }");
    EXPECT_FALSE(ReplayReplies::current().isNotOpenFight);
    EXPECT_FALSE(isScreenOpen(route::UIFight));
    ASSERT_TRUE(isScreenOpen(route::UIFightData));
    // The left list is the attackers' (positions 1 to 9), under the left name.
    EXPECT_EQ(driver.text("UIFightData/Text_def_camp"), "攻方");
    EXPECT_EQ(driver.text("UIFightData/Text_atk_camp"), "守方");
}

TEST_F(CupScreen, ABetOnAMatchStillToBeFoughtMarksNoWinnerAndOffersNoReplay) {
    g_openDlgWithName(route::UIArenaHighGuess, {}, Layer::_border);
    driver.step();
    EXPECT_EQ(sent(), "ARENA_CHAMP_GUESS_LIST");
    receive<arena::MSG_ARENA_CHAMP_GUESS_LIST_RESP>(
        "log { atk_name: '甲' def_name: '乙' battleid: 77 atkwin: 0 stage: 2 round: 1 betnum: 10 } "
        "log { atk_name: '丙' def_name: '丁' stage: 2 round: 2 betnum: 20 }");
    driver.until("UIArenaHighGuess/ListView_mu_video/Cell_2/Text_player_name");
    const auto shown = [&](int row, std::string_view part) {
        return driver.isShown(fmt::format("UIArenaHighGuess/ListView_mu_video/Cell_{}/{}", row, part));
    };
    EXPECT_TRUE(shown(1, "Image_otherwin"));
    EXPECT_TRUE(shown(1, "Button_new"));
    for (const std::string_view part : {"Image_win", "Image_otherwin", "Button_video", "Button_new"})
        EXPECT_FALSE(shown(2, part)) << part;
}

// The match open for betting comes with no battle: its winner and its replay are those of its stage's record, which
// the battle section's push asks for.
TEST_F(CupScreen, TheGuessingTabShowsTheWinnerThatItsStagesRecordNamesAndPlaysThatBattle) {
    constexpr std::string_view kSides = "atk { playerid: 31 name: '甲' } def { playerid: 32 name: '乙' } groupid: 2";
    receive<arena::MSG_ARENA_CHAMP_UPDATE_RESP>("stage: 2 round: 1 section: 2");
    receive<arena::MSG_ARENA_CHAMP_GUESS_INFO_RESP>(fmt::format("vs {{ {} }} atk_odds: 17500 def_odds: 17500", kSides));
    g_openDlgWithName(route::UIArenaHigh, {}, Layer::_view);
    driver.step();
    driver.tap("UIArenaHigh/Button_tab_2");
    driver.step();
    sent();
    const auto winners = [&] {
        return std::pair{driver.isShown("UIArenaHigh/Panel_blue/Image_win"),
                         driver.isShown("UIArenaHigh/Panel_red/Image_win")};
    };
    receive<arena::MSG_ARENA_CHAMP_UPDATE_RESP>("stage: 2 round: 1 section: 3");
    driver.step();
    EXPECT_EQ(sent(), "ARENA_CHAMP_STAGE stage=2, ARENA_CHAMP_RANK");
    EXPECT_EQ(winners(), std::pair(false, false)) << "no winner before a record names one";
    EXPECT_FALSE(driver.isShown("UIArenaHigh/Button_replay"));
    EXPECT_TRUE(driver.isShown("UIArenaHigh/Image_vs"));

    // Another group's match of the same two ids names no winner of this one.
    receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>(
        "curr_stage: 2 curr_round: 1 curr_section: 3 req_stage: 2 round { versus { atk { playerid: 31 } def { "
        "playerid: 32 } groupid: 1 battleid: 55 atkwin: 1 } }");
    driver.step();
    EXPECT_EQ(winners(), std::pair(false, false));
    EXPECT_EQ(sent(), "");

    // The defender won: the record says so, and its battle plays once by itself and again on the button.
    receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>(fmt::format(
        "curr_stage: 2 curr_round: 1 curr_section: 3 req_stage: 2 round {{ versus {{ {} battleid: 77 atkwin: 0 }} }}",
        kSides));
    driver.step();
    EXPECT_EQ(winners(), std::pair(false, true));
    EXPECT_TRUE(driver.isShown("UIArenaHigh/Button_replay"));
    // The record button is the my-match tab's: the replay stands alone in the middle of their row.
    const Rect replay = driver.find("UIArenaHigh/Button_replay")->worldBounds();
    const Rect row = driver.find("UIArenaHigh/Panel_compete")->worldBounds();
    EXPECT_NEAR(replay.x + replay.width / 2, row.x + row.width / 2, 1);
    EXPECT_EQ(sent(), "PLAYER_PLAY_BACK battleid=77");
    receive<arena::MSG_ARENA_CHAMP_GUESS_UPDATE_RESP>("atk_odds: 16000 def_odds: 19000");
    driver.step();
    EXPECT_EQ(sent(), "") << "the replay plays once a push";
    driver.tap("UIArenaHigh/Button_replay");
    EXPECT_EQ(sent(), "PLAYER_PLAY_BACK battleid=77");
}

// The zone's finals are drawn on a page of the group view, headed by the finals' own rounds.
TEST_F(CupScreen, TheCrossServerFinalsAreHeadedByTheirRoundsAndTheGroupsByTheirs) {
    receive<zone::MSG_ZONE_CHAMP_UPDATE_RESP>("stage: 3 round: 3 section: 3");
    receive<zone::MSG_ZONE_CHAMP_STAGE_RESP>(
        "req_stage: 3 curr_stage: 3 round { versus { atk { actorid: 701 name: '甲' } def { actorid: 702 name: '乙' } "
        "groupid: 1 battleid: 5 atkwin: 1 } }");
    g_openDlgWithName(route::UIArenaHigh, {route::kCrossServerCup}, Layer::_view);
    driver.step();
    driver.tap("UIArenaHigh/Button_tab_3");
    driver.step();
    const std::string page = "UIArenaHigh/PageView_groups/1/";
    EXPECT_EQ(driver.text(page + "Panel_left_1/Text_name"), "甲");
    EXPECT_EQ((std::array{driver.text(page + "Text_round_1"), driver.text(page + "Text_round_2"),
                          driver.text(page + "Text_round_3")}),
              (std::array<std::string, 3>{"8强赛", "半决赛", "决赛"}));
    driver.tap("UIArenaHigh/Button_group");
    driver.step();
    EXPECT_EQ(driver.text(page + "Text_round_3"), "小组决赛");
}

// A vote is refused after a bet and outside the betting section, and the support bar stands for the odds of a pair
// that it knows, and holds still for one that it does not.
TEST_F(CupScreen, AVoteIsRefusedAfterABetOrOutsideTheBettingAndAnUnknownOddsPairLeavesTheBar) {
    receive<arena::MSG_ARENA_CHAMP_UPDATE_RESP>("stage: 1 round: 2 section: 2");
    receive<arena::MSG_ARENA_CHAMP_GUESS_INFO_RESP>(
        "vs { atk { playerid: 31 name: '甲' } def { playerid: 32 name: '乙' } groupid: 1 } atk_odds: 17500 "
        "def_odds: 17500");
    g_openDlgWithName(route::UIArenaHigh, {}, Layer::_view);
    driver.step();
    driver.tap("UIArenaHigh/Button_tab_2");
    driver.step();
    const auto support = [&] { return driver.find("UIArenaHigh/LoadingBar_support").as<ProgressBar>()->percent(); };
    EXPECT_FLOAT_EQ(support(), 50);
    receive<arena::MSG_ARENA_CHAMP_GUESS_UPDATE_RESP>("atk_odds: 12345 def_odds: 23456");
    driver.step();
    EXPECT_EQ(driver.text("UIArenaHigh/Text_atk_odds"), "赔率 1.2345");
    EXPECT_FLOAT_EQ(support(), 50);
    receive<arena::MSG_ARENA_CHAMP_GUESS_UPDATE_RESP>("atk_odds: 15500 def_odds: 19500");
    driver.step();
    EXPECT_FLOAT_EQ(support(), 85.5);

    driver.tap("UIArenaHigh/Button_vote_red");
    EXPECT_TRUE(isScreenOpen(route::UIArenaHighGuessCost));
    g_closeDlgWithName(route::UIArenaHighGuessCost);
    driver.step();
    receive<arena::MSG_ARENA_CHAMP_UPDATE_RESP>("stage: 1 round: 2 section: 3");
    driver.step();
    driver.tap("UIArenaHigh/Button_vote_red");
    EXPECT_TRUE(toasted(1771));
    EXPECT_FALSE(isScreenOpen(route::UIArenaHighGuessCost));
    // Once bet on, the match says so first, whatever the section.
    receive<arena::MSG_ARENA_CHAMP_GUESS_INFO_RESP>(
        "vs { atk { playerid: 31 name: '甲' } def { playerid: 32 name: '乙' } groupid: 1 } guessed: 1 atk_odds: "
        "17500 def_odds: 17500");
    driver.wait(3);
    driver.tap("UIArenaHigh/Button_vote_blue");
    EXPECT_TRUE(toasted(1069));
    EXPECT_FALSE(toasted(1771));
    EXPECT_FALSE(isScreenOpen(route::UIArenaHighGuessCost));
}

// The zone's guess information redraws the odds and the vote labels of the guessing tab, not its two teams; the
// local cup's redraws the match too.
TEST_F(CupScreen, AGuessInformationRedrawsTheTeamsOfTheLocalCupOnlyAndTheOddsOfBoth) {
    // The zone's players have actor ids as well.
    const auto info = [](std::string_view atk, std::string_view def, std::string_view ids = "") {
        return fmt::format(
            "vs {{ atk {{ playerid: 31 {0}name: '{1}' }} def {{ playerid: 32 {0}name: '{2}' }} "
            "groupid: 1 }} atk_odds: 15500 def_odds: 19500",
            ids, atk, def);
    };
    receive<zone::MSG_ZONE_CHAMP_UPDATE_RESP>("stage: 2 round: 1 section: 2");
    receive<zone::MSG_ZONE_CHAMP_GUESS_INFO_RESP>(info("甲", "乙", "actorid: 731 "));
    g_openDlgWithName(route::UIArenaHigh, {route::kCrossServerCup}, Layer::_view);
    driver.step();
    driver.tap("UIArenaHigh/Button_tab_2");
    driver.step();
    EXPECT_EQ(driver.text("UIArenaHigh/Panel_blue/Text_name"), "甲");
    receive<zone::MSG_ZONE_CHAMP_GUESS_INFO_RESP>(info("丙", "丁", "actorid: 733 ") + " guessed: 1");
    driver.step();
    EXPECT_EQ(driver.text("UIArenaHigh/Text_atk_name"), "丙");
    EXPECT_EQ(driver.text("UIArenaHigh/Text_def_name"), "丁");
    EXPECT_EQ(driver.text("UIArenaHigh/Panel_blue/Text_name"), "甲");
    EXPECT_EQ(driver.text("UIArenaHigh/Panel_red/Text_name"), "乙");
    g_closeMoreDlgWithName(route::UIArenaHigh, std::nullopt);
    driver.step();

    receive<arena::MSG_ARENA_CHAMP_UPDATE_RESP>("stage: 2 round: 1 section: 2");
    receive<arena::MSG_ARENA_CHAMP_GUESS_INFO_RESP>(info("甲", "乙"));
    g_openDlgWithName(route::UIArenaHigh, {}, Layer::_view);
    driver.step();
    driver.tap("UIArenaHigh/Button_tab_2");
    driver.step();
    receive<arena::MSG_ARENA_CHAMP_GUESS_INFO_RESP>(info("丙", "丁"));
    driver.step();
    EXPECT_EQ(driver.text("UIArenaHigh/Panel_blue/Text_name"), "丙");
    EXPECT_EQ(driver.text("UIArenaHigh/Panel_red/Text_name"), "丁");
}

// The records screen closed before its replies: the list still reaches the model, the statistics open nowhere, and
// the mark that kept the replay shut goes with its reply, so that the next replay opens.
TEST_F(CupScreen, RecordsClosedBeforeTheirRepliesOpenNothingAndLeaveTheNextReplayFree) {
    g_openDlgWithName(route::UIArenaHighRecords);
    driver.step();
    EXPECT_EQ(sent(), "ARENA_CHAMP_LOG");
    g_closeDlgWithName(route::UIArenaHighRecords);
    driver.step();
    const std::string log =
        "log { atk_id: 11 atk_name: '攻方' def_id: 12 def_name: '守方' battleid: 77 atkwin: 1 "
        "stage: 1 round: 2 }";
    receive<arena::MSG_ARENA_CHAMP_LOG_RESP>(log);
    driver.step();
    EXPECT_EQ(ArenaHighCache::current().matchLog.size(), 1u);

    g_openDlgWithName(route::UIArenaHighRecords);
    driver.step();
    sent();
    receive<arena::MSG_ARENA_CHAMP_LOG_RESP>(log);
    driver.until("UIArenaHighRecords/ListView_mu_video/1/Button_video");
    EXPECT_EQ(driver.text("UIArenaHighRecords/ListView_mu_video/1/Text_fight_round"), "选拔赛第2轮");
    driver.tap("UIArenaHighRecords/ListView_mu_video/1/Button_video");
    EXPECT_EQ(sent(), "PLAYER_PLAY_BACK battleid=77");
    g_closeDlgWithName(route::UIArenaHighRecords);
    driver.step();
    const std::string battle = fmt::format("data {{ {} }}", arenaBattle(1));
    reply<player::MSG_PLAYER_PLAY_BACK_RESP>(battle);
    EXPECT_FALSE(isScreenOpen(route::UIFightData));
    EXPECT_FALSE(isScreenOpen(route::UIFight));
    EXPECT_FALSE(ReplayReplies::current().isNotOpenFight);
    receive<player::MSG_PLAYER_PLAY_BACK_RESP>(battle);
    driver.step();
    EXPECT_TRUE(isScreenOpen(route::UIFight));
}

// The artifacts' hint is no step of the tutorial, which this player has behind him: its skip takes it away, and with
// it the hole through which only what lay under its target could be touched.
TEST_F(CupScreen, TheArtifactsHintGoesOnItsSkipOverTheRecords) {
    g_openDlgWithName(route::UIArenaHighRecords);
    g_openDlgWithName(route::UIGuildTask, {.magicGuide = true}, Layer::_touchLayer);
    driver.step();
    EXPECT_FALSE(driver.isShown("UIGuildTask/Button_jump"));
    driver.wait(10.5, 0.1);
    driver.tap("UIGuildTask/Button_jump");
    driver.step();
    EXPECT_FALSE(isScreenOpen(route::UIGuildTask));
    EXPECT_TRUE(isScreenOpen(route::UIArenaHighRecords));
}

// After the cup every listed match of a group lights the line of its winner alone, the final its one line for either
// side; a group without pairings lights none.
TEST_F(CupScreen, AResultLightsTheLineOfItsWinnerAndTheFinalsOneLine) {
    std::string rounds;
    for (int match = 1; match <= 7; ++match) {
        rounds += fmt::format(
            "round {{ versus {{ atk {{ playerid: {} name: '攻{}' }} def {{ playerid: {} name: '守{}' }} "
            "groupid: 1 battleid: {} atkwin: {} }} }} ",
            100 + match, match, 200 + match, match, match, match % 2);
    }
    receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>("req_stage: 2 " + rounds);
    g_openDlgWithName(route::UIArenaHigh, {}, Layer::_view);
    driver.step();
    driver.tap("UIArenaHigh/Button_tab_3");
    driver.step();
    const auto lit = [&](int page, const std::string& line) {
        return driver.find(fmt::format("UIArenaHigh/PageView_groups/{}/{}", page, line)).as<Widget>()->isVisible();
    };
    for (int slot = 1; slot <= 6; ++slot) {
        const bool attackerWon = slot % 2 == 1;
        EXPECT_EQ(lit(1, fmt::format("Image_left_line_{}", slot)), attackerWon) << slot;
        EXPECT_EQ(lit(1, fmt::format("Image_right_line_{}", slot)), !attackerWon) << slot;
        EXPECT_FALSE(lit(2, fmt::format("Image_left_line_{}", slot)) ||
                     lit(2, fmt::format("Image_right_line_{}", slot)));
    }
    EXPECT_TRUE(lit(1, "Image_line_7"));
    EXPECT_FALSE(lit(2, "Image_line_7"));
}

TEST_F(CupScreen, APairingWithAnUnknownPlayerIsShownAsGivenAndLooksUpNoOne) {
    receive<arena::MSG_ARENA_CHAMP_STAGE_RESP>(
        "req_stage: 2 round { versus { atk { playerid: 0 } def { playerid: 12 name: '#C(#FF0000)红' } groupid: 1 "
        "battleid: 4 } }");
    g_openDlgWithName(route::UIArenaHigh, {}, Layer::_view);
    driver.step();
    driver.tap("UIArenaHigh/Button_tab_3");
    driver.step();
    EXPECT_EQ(driver.text("UIArenaHigh/PageView_groups/1/Panel_left_1/Text_name"), "???");
    EXPECT_EQ(driver.text("UIArenaHigh/PageView_groups/1/Panel_right_1/Text_name"), "#C(#FF0000)红");
    driver.tap("UIArenaHigh/PageView_groups/1/Button_look_1");
    driver.step();
    ASSERT_TRUE(driver.isShown("UIArenaHigh/Panel_compete"));
    sent();
    // Nobody to look up behind the nameless side; the other is looked up by its id.
    driver.tap("UIArenaHigh/Panel_blue/Image_head");
    EXPECT_EQ(sent(), "");
    driver.tap("UIArenaHigh/Panel_red/Image_head");
    EXPECT_THAT(sent(), testing::HasSubstr("playerid=12"));
    EXPECT_EQ(ArenaHighCache::current().matchStateData(2).at(1).size(), 1u);
}

}  // namespace
}  // namespace tarn::test

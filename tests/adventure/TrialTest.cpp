// The endless trial's run: what follows each level (the rule of the skill choice among it), the choice in the
// background, what the background asks for over whatever the server answers, and a run played against the local
// server: begun with a skill, fought level after level, a choice due on the battle screen, left for the background and
// given up.
#include "adventure/AdventureCache.h"
#include "adventure/trial/TrialRun.h"
#include "base/Format.h"
#include "battle/Battles.h"
#include "battle/FightCache.h"
#include "battle/lineup/LineupPictures.h"
#include "cache/PlayerRecord.h"
#include "cache/TrialSkillChoice.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Formations.h"
#include "data/tables/ItemTables.h"
#include "data/tables/MilestoneTable.h"
#include "data/tables/TrialTables.h"
#include "engine/widgets/Image.h"
#include "proto/ranking.pb.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/adventure.h"
#include "screens/routes/home.h"
#include "tests/arena/Heard.h"
#include "tests/cache/Model.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::HasSubstr;

// On the battle screen a choice comes before each level n of a run begun at level s when n - s is a multiple of
// ChoseCd, and a lost level ends the run. In the background it comes before each level n when n - 1 is, whatever the
// run's start and the outcome, and the run goes on only below the line's last level.
TEST(TrialRules, EachLevelLeadsToTheNextAChoiceOrTheEnd) {
    using enum TrialStep;
    struct Case {
        TrialLevelEnd level;
        TrialStep onScreen;
        TrialStep inBackground;
    };
    const Case cases[] = {
        {{.won = true, .next = 2, .start = 1, .levels = 200}, Fight, Fight},
        {{.won = true, .next = 5, .start = 1, .levels = 200}, Fight, Fight},
        {{.won = true, .next = 6, .start = 1, .levels = 200}, Choose, Choose},
        {{.won = true, .next = 11, .start = 1, .levels = 200}, Choose, Choose},
        {{.won = true, .next = 8, .start = 3, .levels = 200}, Choose, Fight},
        {{.won = true, .next = 6, .start = 3, .levels = 200}, Fight, Choose},
        {{.won = true, .next = 11, .start = 3, .levels = 200}, Fight, Choose},
        {{.won = false, .next = 11, .start = 1, .levels = 200}, End, Choose},
        {{.won = false, .next = 7, .start = 1, .levels = 200}, End, End},
        {{.won = true, .next = 199, .start = 1, .levels = 200}, Fight, Fight},
        {{.won = true, .next = 200, .start = 1, .levels = 200}, Fight, End},
        {{.won = true, .next = 201, .start = 1, .levels = 200}, End, End},
        {{.won = true, .over = true, .next = 7, .start = 1, .levels = 200}, End, End},
    };
    for (const Case& entry : cases) {
        const std::string what =
            fmt::format("{} from {}, {}", entry.level.next, entry.level.start, entry.level.won ? "won" : "lost");
        EXPECT_EQ(trialStepAfter(entry.level, 5), entry.onScreen) << what << ", on the screen";
        EXPECT_EQ(trialStepInBackground(entry.level, 5), entry.inBackground) << what << ", in the background";
    }
    // No interval, no choice.
    EXPECT_EQ(trialStepAfter({.won = true, .next = 6, .start = 1, .levels = 200}, 0), Fight);
    EXPECT_EQ(trialStepInBackground({.won = true, .next = 6, .start = 1, .levels = 200}, 0), Fight);
}

TEST(TrialRules, InTheBackgroundAChoiceWaitsForTheCityOrIsMadeForThePlayer) {
    struct Case {
        TrialChoiceWait wait;
        TrialChoiceStep step;
    };
    const Case cases[] = {
        {{.now = 100, .choosecooltime = 105, .cityOpen = true}, TrialChoiceStep::Wait},
        {{.now = 100, .choosecooltime = 90, .cityOpen = true}, TrialChoiceStep::StartNotice},
        {{.now = 100, .choosecooltime = 90, .cityOpen = false}, TrialChoiceStep::Pending},
        {{.now = 100, .advnoticetime = 130, .cityOpen = false}, TrialChoiceStep::Pending},
        {{.now = 130, .advnoticetime = 130, .cityOpen = false}, TrialChoiceStep::ChooseForThem},
        {{.now = 140, .advnoticetime = 130, .cityOpen = true}, TrialChoiceStep::Pending},
    };
    for (const Case& entry : cases) EXPECT_EQ(trialChoiceStep(entry.wait), entry.step) << entry.wait.now;
}

struct TrialReplies : Model {
    TrialReplies() {
        enter("lv: 40");
        receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(
            "ctype: 1 over: 0 infinitelist { ctype: 1 curchapterid: 4 maxchapterid: 9 initchapterid: 1 }");
    }
};

// A level that the server is fighting plays on in the background only on a line that the reply lists.
TEST_F(TrialReplies, ALevelUnderWayOnALineThatTheReplyDoesNotListIsNotPlayed) {
    receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(
        "ctype: 2 over: 0 play: 1 infinitelist { ctype: 1 curchapterid: 4 initchapterid: 1 } data { returncode: 1 "
        "goundid: 3001 round { round: 1 } }");
    EXPECT_FALSE(FightCache::battleData(FightType::EndlessTrial));
    receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(
        "ctype: 1 over: 0 play: 1 infinitelist { ctype: 1 curchapterid: 4 initchapterid: 1 } data { returncode: 1 "
        "goundid: 3001 round { round: 1 } }");
    EXPECT_TRUE(FightCache::battleData(FightType::EndlessTrial));
}

// A level lost in the background ends the run; with no awards nothing shows, and the battle is gone.
TEST_F(TrialReplies, ARunEndedInTheBackgroundWithNoAwardsOpensNothing) {
    receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(
        "ctype: 1 over: 0 play: 1 infinitelist { ctype: 1 curchapterid: 4 initchapterid: 1 } data { returncode: 2 "
        "goundid: 3001 round { round: 1 } }");
    ASSERT_TRUE(FightCache::battleData(FightType::EndlessTrial));
    driver.wait(2, 0.1);
    EXPECT_FALSE(FightCache::battleData(FightType::EndlessTrial));
    EXPECT_FALSE(isScreenOpen(route::UIAdventureTrial));
    EXPECT_FALSE(isScreenOpen(route::UIAdventureTrialEnd));
}

// Come back to a run whose last level was fought while the screen was away: with no round left to show and no level
// left to fight, the screen leaves after half a second, and the battle stays for the background, which shows what the
// run brought.
TEST_F(TrialReplies, ResumedPastItsLastLevelTheScreenLeavesTheResultToTheBackground) {
    const int levels = AdventureCache::getcmaxchapterid(1);
    receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(
        fmt::format("ctype: 1 over: 0 play: 1 infinitelist {{ ctype: 1 curchapterid: {} initchapterid: 1 }} "
                    "data {{ returncode: 1 goundid: 3001 maxround: 1 round {{ round: 1 }} }} "
                    "award {{ configid: {} count: 5 }}",
                    levels + 1, g_tabSrc<TAB_Item>().front().id));
    const BattlePtr battle = FightCache::battleData(FightType::EndlessTrial);
    ASSERT_TRUE(battle);
    FightCache::setBattleData(*battle, {.roundIndex = 2});
    trialrun::resume();
    driver.wait(0.3, 0.05);
    EXPECT_TRUE(isBattleScreenOpen(FightType::EndlessTrial)) << "it closed at once";
    EXPECT_EQ(FightCache::battleData(FightType::EndlessTrial), battle);
    EXPECT_FALSE(isScreenOpen(route::UIAdventureTrialEnd));
    driver.wait(2, 0.05);
    EXPECT_FALSE(isBattleScreenOpen(FightType::EndlessTrial));
    EXPECT_TRUE(isScreenOpen(route::UIAdventureTrialEnd)) << "the background shows the run's rewards";
    EXPECT_FALSE(FightCache::battleData(FightType::EndlessTrial));
}

// A run at the last level that the wire holds is shown on its panel as it stands, and the rewards gathered are those
// of the line's levels.
TEST_F(TrialReplies, ARunAtTheFurthestLevelTheWireHoldsIsShownOnItsPanel) {
    receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(
        "ctype: 1 over: 0 infinitelist { ctype: 1 curchapterid: 2147483647 maxchapterid: 9 initchapterid: 1 "
        "rewardchapterid: 1 }");
    trialrun::open(1);
    driver.until("UILine/TrialRunPanel/Text_adv_level");
    EXPECT_EQ(driver.text("UILine/TrialRunPanel/Text_adv_level"), formatText(g_getStrById(TextId{614}), 2147483646));
    EXPECT_TRUE(driver.isShown("UILine/TrialRunPanel/Panel_reward_1"));
}

// A line never climbed has a record of 0 and settled 0 today, written as the numbers they are.
TEST_F(TrialReplies, ALineNeverClimbedReadsZero) {
    receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(
        "ctype: 0 over: 0 infinitelist { ctype: 1 curchapterid: 1 maxchapterid: 0 initchapterid: 1 }");
    g_openDlgWithName(route::UIAdventureTrial, {}, Layer::_view);
    driver.wait(0.2);
    EXPECT_EQ(driver.text("UIAdventureTrial/Text_record"), "0");
    EXPECT_EQ(driver.text("UIAdventureTrial/Text_today"), formatText(g_getStrById(TextId{643}), 0));
}

// A won level in the background asks for the next once, and only a battle that the reply brings asks again: a reply of
// any level, a refusal, a reply that brings no battle and one that never comes, not even once the request is given up,
// are each answered by one request over a minute. A reply that ends the run with no battle of its own shows the result
// of the one before.
struct TrialInTheBackground : OverAPeer {
    static constexpr std::string_view kWon = "data { returncode: 1 goundid: 3001 round { round: 1 } }";

    TrialInTheBackground() : OverAPeer(true) {
        receive<player::MSG_PLAYER_ENTER_SECEN_RESP>(
            fmt::format("player {{ id: {} servertime: {} lv: 40 }}", Model::kMe, driver.clock.nowSeconds()));
    }

    /// A won level 3 has played out, and the run stands at 4.
    void wonUpToFour() {
        receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(
            fmt::format("ctype: 1 over: 0 play: 1 infinitelist {{ ctype: 1 curchapterid: 4 maxchapterid: 9 "
                        "initchapterid: 1 }} {}",
                        kWon));
        sent();
    }
    /// A minute of the stepped clock, past the time a request is given up, with each request for a level answered so,
    /// or not at all.
    int requestsOverAMinute(const std::optional<std::string>& answer) {
        int asked = 0;
        for (int tenth = 0; tenth < 600; ++tenth) {
            if (tenth % 10 == 0) peer.deliver(encodePacket(qtx::MSGID_KEEPALIVE));  // the line stays up
            driver.step(0.1);
            const std::string heard = sent();
            for (size_t at = heard.find("INFINITETRIAL_CHALLENGE"); at != std::string::npos;
                 at = heard.find("INFINITETRIAL_CHALLENGE", at + 1)) {
                ++asked;
                while (peer.receive().id != msg::MSGID_INFINITETRIAL_CHALLENGE_REQ) {
                }
                if (answer) reply<infinitetrial::MSG_INFINITETRIAL_CHALLENGE_RESP>(*answer);
            }
        }
        return asked;
    }
};

TEST_F(TrialInTheBackground, EachReplyWhateverItSaysIsAnsweredByOneRequest) {
    // What stands once the minute is over.
    constexpr std::string_view kWaits = "the battle that asked", kNew = "a new battle",
                               kShown = "none: the result shown";
    struct Case {
        const char* what;
        std::optional<std::string> answer;
        int standsAt;
        std::string_view then;
    };
    const Case cases[] = {
        // Level 6 of the new battle waits for a skill choice, which only the city makes.
        {"a won level two levels on", fmt::format("ctype: 1 chapterid: 6 maxchapterid: 9 {}", kWon), 6, kNew},
        {"a refusal", "returncode: 1077", 4, kWaits},
        {"a reply with no battle", "ctype: 1 chapterid: 5 maxchapterid: 9", 5, kWaits},
        {"another line's reply with no battle", "ctype: 2 chapterid: 3", 4, kWaits},
        {"a reply that ends the run with no battle", "ctype: 1 chapterid: 5 maxchapterid: 9 over: 1", 5, kShown},
        {"no reply", std::nullopt, 4, kWaits},  // last: its request waits on
    };
    for (const Case& entry : cases) {
        wonUpToFour();
        const BattlePtr before = FightCache::battleData(FightType::EndlessTrial);
        ASSERT_TRUE(before) << entry.what;
        EXPECT_EQ(requestsOverAMinute(entry.answer), 1) << entry.what;
        EXPECT_EQ(AdventureCache::getCurchapterData()->line.curchapterid, entry.standsAt) << entry.what;
        const BattlePtr after = FightCache::battleData(FightType::EndlessTrial);
        const std::string_view then = !after ? kShown : after == before ? kWaits : kNew;
        EXPECT_EQ(then, entry.then) << entry.what;
    }
}

// The trial's screen over replies fed to it: the boards wait for their rankings, and a run's end plays its effect.
struct TrialBoards : OverAPeer {
    TrialBoards() {
        receive<player::MSG_PLAYER_ENTER_SECEN_RESP>(
            fmt::format("player {{ id: {} servertime: {} lv: 150 }}", Model::kMe, driver.clock.nowSeconds()));
        receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(
            "ctype: 0 over: 1 infinitelist { ctype: 1 curchapterid: 1 maxchapterid: 250 initchapterid: 1 } "
            "infinitelist { ctype: 3 curchapterid: 5 maxchapterid: 41 initchapterid: 1 }");
    }
    void ranked(std::string_view name) {
        receive<ranking::MSG_RANKING_INFO_RESP>(fmt::format("ranker {{ index: 1 id: 900 name: '{}' param: 3 }}", name));
        driver.step();
    }
    std::string shownName() { return driver.text("UIAdventureTrial/Panel_rank_1/Text_name"); }
};

TEST_F(TrialBoards, ABoardWaitsForItsRankingAndTheLastRankingIsDrawn) {
    g_openDlgWithName(route::UIAdventureTrial, {}, Layer::_view);
    driver.wait(0.5);
    ranked("甲");
    EXPECT_EQ(driver.text("UIAdventureTrial/Text_record"), "250");
    driver.tap("UIAdventureTrial/Button_board_2");
    EXPECT_EQ(driver.text("UIAdventureTrial/Text_record"), "250") << "the comprehensive board until the reply";
    EXPECT_EQ(shownName(), "甲");
    driver.wait(0.4);
    driver.tap("UIAdventureTrial/Button_board_1");
    driver.wait(0.4);
    driver.tap("UIAdventureTrial/Button_board_2");
    ranked("乙");
    ranked("丙");
    EXPECT_EQ(shownName(), "丙");
    EXPECT_EQ(driver.text("UIAdventureTrial/Text_record"), "41");
}

// The board redraws on its ranking and on the replies of what it shows, not on the trial's state nor on a change of the
// player: between a board's switch and its ranking the board before stays whole.
TEST_F(TrialBoards, TheBoardRedrawsOnItsRepliesAloneAndStaysUntilTheNextRanking) {
    g_openDlgWithName(route::UIAdventureTrial, {}, Layer::_view);
    driver.wait(0.5);
    ranked("甲");
    receive<infinitetrial::MSG_INFINITETRIAL_OPEN_RESP>(
        "ctype: 0 over: 1 infinitelist { ctype: 1 curchapterid: 1 maxchapterid: 260 initchapterid: 1 } "
        "infinitelist { ctype: 3 curchapterid: 5 maxchapterid: 45 initchapterid: 1 }");
    driver.step();
    EXPECT_EQ(driver.text("UIAdventureTrial/Text_record"), "250") << "the trial's state draws nothing";

    driver.tap("UIAdventureTrial/Button_board_2");
    receive<player::MSG_PLAYER_UPDATE_RESP>(fmt::format("player {{ id: {} lv: 151 }}", Model::kMe));
    driver.step();
    EXPECT_EQ(driver.text("UIAdventureTrial/Text_record"), "250") << "a change of the player before the ranking";
    EXPECT_EQ(shownName(), "甲");
    ranked("乙");
    EXPECT_EQ(driver.text("UIAdventureTrial/Text_record"), "45");

    receive<infinitetrial::MSG_INFINITETRIAL_CHALLENGE_RESP>(
        "ctype: 3 chapterid: 6 maxchapterid: 46 rewardchapterid: 5");
    driver.step();
    EXPECT_EQ(driver.text("UIAdventureTrial/Text_record"), "46");
    EXPECT_EQ(driver.text("UIAdventureTrial/Text_today"), formatText(g_getStrById(TextId{643}), 6)) << "under way";
    EXPECT_FALSE(driver.isShown("UIAdventureTrial/Panel_lease"));
    receive<nfriend::MSG_NFRIEND_LEASELIST_RESP>(
        "playertype: 1 leaselist { heroid: 6 configid: 1001 level: 30 power: 900 star: 5 used: 1 }");
    driver.step();
    EXPECT_TRUE(driver.isShown("UIAdventureTrial/Panel_lease"));
}

TEST_F(TrialBoards, AnEndedRunPlaysItsOwnEffect) {
    item::Award award;
    award.set_configid(8001);
    award.set_count(100);
    g_openDlgWithName(route::UIAdventureTrialEnd, {.award = {award}});
    driver.step();
    const auto shown = driver.find("UIAdventureTrialEnd/Panel_win_effect")->children();
    ASSERT_EQ(shown.size(), 1u);
    const auto* effect = dynamic_cast<const GameEffect*>(shown.front());
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->effectId(), 59);
    EXPECT_EQ(effect->animation(), "animation_1");
}

struct TrialRun : testing::Test {
    TrialRun() {
        g_closeDlgWithName(route::UICity);
        driver.wait(0.5, 0.1);
    }
    std::vector<std::string> sent() { return driver.sentWithFields(); }
    void chooseFirstSkill() {
        driver.until("UIAdventureTrialSelect/Panel_skill_1/Button_choose");
        driver.tap("UIAdventureTrialSelect/Panel_skill_1/Button_choose");
    }

    StartedClient client = veteranLoggedIn.begin();
    Driver& driver = *client;
};

TEST_F(TrialRun, BegunWithASkillItGoesOnLevelByLevelAndAsksAgainAtTheSixth) {
    g_openDlgWithName(route::UIAdventureTrial, {}, Layer::_view);
    driver.wait(0.5);
    driver.tap("UIAdventureTrial/Button_again");
    driver.tap("UISureAgain/Button_Sure");
    driver.until("UILine/Button_challenge");
    driver.tap("UILine/Button_battle");
    driver.tap("UILine/Button_challenge");
    sent();
    chooseFirstSkill();
    driver.wait(0.5);
    const std::vector<std::string> requests = sent();
    EXPECT_THAT(requests, Contains(HasSubstr("MSGID_INFINITETRIAL_CHOSESKILL_REQ skillids=")));
    EXPECT_THAT(requests, Contains("MSGID_INFINITETRIAL_CHALLENGE_REQ ctype=1 reset=1"));
    EXPECT_FALSE(isScreenOpen(route::UIAdventureTrialSelect));
    EXPECT_EQ(TrialSkillChoice::isSkillChoicePending(), false);

    driver.waitFor(
        "the skill choice", [] { return isScreenOpen(route::UIAdventureTrialSelect); }, 900, 0.1);
    EXPECT_EQ(AdventureCache::getCurchapterData()->line.curchapterid, 6) << "a choice before the sixth level";
    EXPECT_EQ(driver.text("UIAdventureTrialSelect/Text_level"), formatText(g_getStrById(TextId{649}), 6));
    chooseFirstSkill();
    driver.wait(0.5);
    EXPECT_THAT(sent(), Contains("MSGID_INFINITETRIAL_CHALLENGE_REQ ctype=1 reset=0"));
}

TEST_F(TrialRun, ItsBoardRanksTheBestLevelsAndItsFirstClearIsClaimed) {
    driver.server().command("trial-best 1 7");
    driver.step();
    g_openDlgWithName(route::UIAdventureTrial, {}, Layer::_view);
    driver.wait(0.5);
    EXPECT_THAT(sent(), Contains("MSGID_RANKING_INFO_REQ rank=8"));
    const std::string ownRank = driver.text("UIAdventureTrial/Text_own_rank");
    EXPECT_NE(ownRank, g_getStrById(TextId{624})) << "ranked by the best level, 7";
    EXPECT_NE(driver.text("UIAdventureTrial/Panel_rank_1/Text_level"), formatText(g_getStrById(TextId{614}), 7))
        << "the cast has climbed further";

    driver.tap("UIAdventureTrial/Button_get");
    driver.until("UIReward/Panel_touch");
    EXPECT_THAT(sent(), Contains("MSGID_PLAYER_GETREWARD_REQ tid=3 rewardindex=1"));
    EXPECT_EQ(g_player.planOf(3)->rewardindex, 1);
    EXPECT_EQ(driver.text("UIAdventureTrial/Text_pass"),
              formatText(g_getStrById(TextId{641}), LocalData::getStageClearData(3, 2)->Param))
        << "the next milestone";
}

TEST_F(TrialRun, AFriendsHeroIsTakenAndDroppedAndOneOwnHeroIsLentOnce) {
    g_openDlgWithName(route::UIAdventureTrial, {}, Layer::_view);
    driver.wait(0.5);
    driver.tap("UIAdventureTrial/Button_help");
    driver.wait(0.5);
    EXPECT_THAT(sent(), Contains("MSGID_NFRIEND_LEASELIST_REQ playertype=1"));
    const std::string cell = "UIAdventureTrialHelp/ListView_friend/Panel_cell";
    driver.tap(cell + "/Button_select");
    driver.wait(0.5);
    const std::vector<std::string> taken = sent();
    EXPECT_THAT(taken, Contains(testing::StartsWith("MSGID_NFRIEND_SELECT_LEASEHERO_REQ playertype=1 playerid=")));
    EXPECT_THAT(taken, Contains(testing::EndsWith("use=1")));
    EXPECT_THAT(taken, Contains("MSGID_NFRIEND_LEASELIST_REQ playertype=1")) << "the trial's screen asks again";
    EXPECT_TRUE(driver.isShown(cell + "/Button_cancel"));
    ASSERT_TRUE(AdventureCache::leasehero()) << "the hero in use, for the lineup";
    EXPECT_TRUE(driver.isShown("UIAdventureTrial/Panel_lease"));
    driver.tap(cell + "/Button_cancel");
    driver.wait(0.5);
    EXPECT_THAT(sent(), Contains(testing::EndsWith("use=0")));
    EXPECT_FALSE(AdventureCache::leasehero());

    driver.tap("UIAdventureTrialHelp/Button_tab_own");
    driver.wait(0.5);
    driver.tap("UIAdventureTrialHelp/ListView_own/Cell_1/Button_select");
    driver.wait(0.5);
    EXPECT_THAT(sent(), Contains(testing::StartsWith("MSGID_NFRIEND_SETLEASELIST_REQ playertype=1 heroid=")));
    EXPECT_THAT(driver.toasts(), Contains(formatText(g_getStrById(TextId{1647}), 20000)));
    EXPECT_TRUE(driver.isShown("UIAdventureTrialHelp/Panel_lent"));
    driver.tap("UIAdventureTrialHelp/ListView_own/Cell_1/Button_select");
    driver.wait(0.5);
    EXPECT_THAT(sent(), Not(Contains(testing::StartsWith("MSGID_NFRIEND_SETLEASELIST_REQ")))) << "one hero only";
    EXPECT_THAT(driver.toasts(), Contains(std::string(g_getStrById(TextId{722}))));
}

TEST_F(TrialRun, EachWavesEnemyAuraIsCountedFromThatWave) {
    // From the level's own monsters: the first level fields all five races, the second but three.
    const auto emblemOfLevel = [](int level) {
        std::vector<int> races;
        for (const auto& monster : LocalData::getEndlessLevelData(1, level)->u_Monster)
            races.push_back(raceOfUnit(monster.id));
        return auraEmblemPath(bondEmblem(races).icon);
    };
    ASSERT_NE(emblemOfLevel(1), emblemOfLevel(2));
    const auto shownEmblem = [this] {
        return driver.find("UILine/VersusBar/Image_foeline_camp").as<Image>()->pictureName();
    };
    trialrun::open(1);
    driver.until("UILine/Button_challenge");
    driver.tap("UILine/Button_battle");
    driver.tap("UILine/Button_challenge");
    chooseFirstSkill();
    const std::string wave2(LocalData::getEndlessLevelData(1, 2)->s_Name);
    driver.waitFor(
        "the first wave",
        [this] { return driver.text("UILine/VersusBar/Text_foename") == LocalData::getEndlessLevelData(1, 1)->s_Name; },
        900, 0.1);
    EXPECT_EQ(shownEmblem(), emblemOfLevel(1));
    driver.waitFor(
        "the second wave", [&] { return driver.text("UILine/VersusBar/Text_foename") == wave2; }, 900, 0.1);
    EXPECT_EQ(shownEmblem(), emblemOfLevel(2)) << "the second wave's own races";
}

TEST_F(TrialRun, LeftItPlaysOnInTheBackgroundAndGivenUpItShowsWhatItBrought) {
    trialrun::open(1);
    driver.until("UILine/Button_challenge");
    driver.tap("UILine/Button_battle");
    driver.tap("UILine/Button_challenge");
    chooseFirstSkill();
    driver.waitFor(
        "the third level", [] { return AdventureCache::getCurchapterData()->line.curchapterid >= 3; }, 900, 0.1);
    closeBattleScreen(FightType::EndlessTrial);
    sent();
    driver.waitFor(
        "the fifth level", [] { return AdventureCache::getCurchapterData()->line.curchapterid >= 5; }, 900, 0.1);
    EXPECT_THAT(sent(), Contains("MSGID_INFINITETRIAL_CHALLENGE_REQ ctype=1 reset=0")) << "on in the background";

    trialrun::resume();
    driver.until("UILine/TrialRunPanel/Button_fight_close");
    driver.tap("UILine/TrialRunPanel/Button_fight_close");
    driver.tap("UISureAgain/Button_Sure");
    EXPECT_THAT(sent(), Contains("MSGID_INFINITETRIAL_CANCElCHALLENGE_REQ ctype=1"));
    driver.until("UIAdventureTrialEnd/Button_sure");
    EXPECT_FALSE(isBattleScreenOpen(FightType::EndlessTrial));
    EXPECT_EQ(AdventureCache::openData().ctype, 0);
    driver.tap("UIAdventureTrialEnd/Button_sure");
    EXPECT_TRUE(isScreenOpen(route::UIAdventureTrial));
}

}  // namespace
}  // namespace tarn::test

// The maze played against the local server: the heroes chosen, a layer walked in its fog, its cells collected and
// picked up, its bosses fought with and without playback, and the way down to the next layer.
#include <fmt/ranges.h>

#include "base/Format.h"
#include "battle/Battles.h"
#include "cache/HeroCache.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Progress.h"
#include "island/maze/MazeBattle.h"
#include "island/maze/MazeCache.h"
#include "island/maze/MazeRules.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/routes/battle.h"
#include "screens/routes/island.h"
#include "screens/routes/widgets.h"
#include "tests/cache/Model.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ClientStart.h"
#include "tests/support/Errors.h"
#include "tests/support/TestTables.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::Contains;
using testing::HasSubstr;

constexpr int kLayoutOfAnUnknownEvent = 13;
constexpr int kUnknownEvent = 12;

/// The shipped layouts and one more, of empty cells around the bosses but for cell 3, whose event no cell knows.
void stageALayoutOfAnUnknownEvent(TestTables& tables) {
    const std::string path = fmt::format("{}TAB_LabyrinthMould_1{}", kTableFolder, kTableExtension);
    std::string text = *TableSource::folder((checkout() / "bundle").string()).read(path);
    for (int cell = 1; cell <= kMazeCells; ++cell) {
        const auto boss = mazeBossAt(cell);
        const int event = boss ? 11 : cell == 3 ? kUnknownEvent : 0;
        text += fmt::format("TAB_LabyrinthMould[{}] = {{{}, {}, {}, {}, {}, 0}}\n",
                            (kLayoutOfAnUnknownEvent - 1) * kMazeCells + cell, kLayoutOfAnUnknownEvent, cell, event,
                            boss.value_or(0), event == 0 ? 1 : 0);
    }
    tables.files[path] = text;
}

ClientStart overTheStagedLayout{
    "a veteran logged in over a maze layout of an unknown event", {.profile = "veteran"}, [](Driver& driver) {
        auto tables = std::make_shared<TestTables>();
        stageALayoutOfAnUnknownEvent(*tables);
        driver.login();
        driver.wait(0.5, 0.1);
        return KeptWithTheClient(tables);
    }};

struct MazeJourney : testing::Test {
    bool toasted(int id) const { return std::ranges::count(driver.toasts(), g_getStrById(TextId{id})) > 0; }
    std::vector<std::string> sent() { return driver.sentWithFields(); }

    /// Through the island's menu and the choice of the strongest heroes.
    void enterMaze() {
        g_openDlgWithName(route::UIIsland, {}, Layer::_view);
        driver.step();
        driver.tap("UIIsland/Panel_island_1/Image_island");
        driver.until("UIMazeLine/ListView_line_hero");
        driver.tap("UIMazeLine/Button_line");
        sent();
        driver.tap("UIMazeLine/Button_battle");
        driver.until("UIMaze/Panel_box_7/Panel_pos");
    }

    /// Fights boss `boss` from its cell, through the set-up, until the maze has come back.
    void fight(int boss) {
        const int cell = kMazeBossCells.at(boss - 1);
        driver.tap(fmt::format("UIMaze/Panel_box_{}/Panel_pos/Panel_respond", cell));
        driver.until("UIMazeFight/Button_fight");
        driver.tap("UIMazeFight/Button_fight");
    }

    /// The battle on the screen goes on behind it until its result, which is noted and put away.
    void playBackground() {
        driver.until("UILine");
        closeBattleScreen(FightType::Maze);
        driver.waitFor(
            "the battle's end", [] { return !isBattleRunning(FightType::Maze); }, 120);
        driver.wait(1, 0.1);
        lastResult.clear();
        for (const auto* result : {&route::UIWin, &route::UILose}) {
            if (!std::ranges::count(driver.screens(), std::string(result->className()))) continue;
            lastResult = std::string(result->className());
            g_closeMoreDlgWithName(*result, std::nullopt);
        }
        driver.step();
    }
    /// The result screen that the last battle in the background showed.
    std::string lastResult;

    /// Fights the boss until it falls.
    void defeat(int boss) {
        const int cell = kMazeBossCells.at(boss - 1);
        for (int attempt = 0; attempt < 5 && !MazeCache::maze().isOpened(cell); ++attempt) {
            fight(boss);
            playBackground();
        }
        ASSERT_TRUE(MazeCache::maze().isOpened(cell));
        driver.wait(2, 0.1);  // the cells it revealed collect themselves
    }

    /// The layer as the server would tell it, with the player's first maze hero, to stage a case.
    std::string stagedLayer(std::string_view extra) const {
        const MazeHero& hero = MazeCache::maze().herolist.front();
        return fmt::format(
            "curlayer: 1 maxlayer: 1 mould: 1 resettime: {} selecthero: {} info {{ keynum: 0 }} "
            "herolist {{ id: {} configid: {} power: {} value: [0, {}] }} {} {}",
            driver.clock.nowSeconds() + 86400, hero.id, hero.id, hero.configid, hero.power, heroHealth, bosses, extra);
    }
    int64_t heroHealth = 10000;
    std::string bosses =
        "bosslist { pos: 1 curhp: 10000 } bosslist { pos: 2 curhp: 10000 } bosslist { pos: 3 curhp: 10000 } "
        "bosslist { pos: 4 curhp: 10000 } bosslist { pos: 5 curhp: 10000 }";

    StartedClient client = overTheStagedLayout.begin();
    Driver& driver = *client;
};

TEST_F(MazeJourney, ALayerFromItsHeroesToTheNextLayer) {
    enterMaze();
    EXPECT_THAT(MazeCache::maze().herolist, testing::SizeIs(5));
    // A fresh layer: the outer bosses stand, the centre is locked, and the fog answers with a toast.
    driver.tap("UIMaze/Image_box_1");
    EXPECT_TRUE(toasted(1467));
    EXPECT_FALSE(driver.isShown("UIMaze/Panel_box_13/Panel_pos/Panel_monster_hp"));

    setMazeSkipsPlayback(false);
    fight(1);
    EXPECT_THAT(sent(), Contains("MSGID_MAZE_SELECTPOS_REQ openpos=7 val=1"));
    playBackground();
    // Won or lost, the maze was asked for again once the battle had ended.
    EXPECT_THAT(sent(), Contains("MSGID_MAZE_OPEN_REQ"));
    defeat(1);
    EXPECT_EQ(lastResult, "UIWin") << "a boss won over in the background";
    // What boss 1 kept in the fog collected itself, and said what it gave once the server had granted it.
    EXPECT_TRUE(MazeCache::maze().isOpened(2) && MazeCache::maze().isOpened(6));
    EXPECT_THAT(driver.toasts(), Contains(formatText(g_getStrById(TextId{1647}), 20000)));
    EXPECT_THAT(driver.toasts(), Contains(HasSubstr(formatText(g_getStrById(TextId{1645}), ""))));
    EXPECT_FALSE(MazeCache::maze().isOpened(1)) << "a treasure box waits for a touch";

    // Three raids do not reach four bosses; once one more has fallen they reach the three left.
    driver.wait(3, 0.1);
    driver.tap("UIMaze/Button_raiding");
    driver.step();
    EXPECT_TRUE(toasted(1455)) << fmt::format("{}", fmt::join(driver.toasts(), " | "));
    defeat(2);
    driver.tap("UIMaze/Button_raiding");
    driver.until("UISureAgain");
    EXPECT_THAT(driver.text("UISureAgain/Text_tips"), HasSubstr("3"));
    driver.tap("UISureAgain/Button_Sure");
    driver.wait(3, 0.1);
    EXPECT_THAT(sent(), Contains("MSGID_MAZE_AUTOCHENALL_REQ"));
    EXPECT_TRUE(MazeCache::maze().isOpened(13));

    // The centre is now the way down.
    driver.tap("UIMaze/Panel_box_13/Panel_pos/Panel_respond");
    driver.until("UISureAgain");
    driver.tap("UISureAgain/Button_Sure");
    driver.until("UIMazeGet/ListView_reward");
    driver.wait(0.5);
    EXPECT_EQ(MazeCache::maze().curlayer, 2);
    EXPECT_THAT(MazeCache::maze().openpos, testing::IsEmpty());
}

// A key is said to be picked up only once the server has given it.
TEST_F(MazeJourney, GainsAreToastedOnTheReplyNotOnTheTouch) {
    enterMaze();
    receive<maze::MSG_MAZE_OPEN_RESP>(stagedLayer("openpos: [9, 17, 19]"));
    driver.step();
    // The cells that bosses 2, 3 and 4 kept collect themselves, but the server's own layer still has those bosses
    // standing and refuses each: no potion, exorcism, summon or buff is said to be gained.
    driver.wait(2, 0.1);
    EXPECT_THAT(sent(), testing::IsSupersetOf(
                            {"MSGID_MAZE_AUTOSELECTPOS_REQ openpos=14", "MSGID_MAZE_AUTOSELECTPOS_REQ openpos=20",
                             "MSGID_MAZE_AUTOSELECTPOS_REQ openpos=21", "MSGID_MAZE_AUTOSELECTPOS_REQ openpos=23"}));
    for (const int gain : {1651, 1652, 1748}) {
        EXPECT_THAT(driver.toasts(),
                    testing::Not(Contains(formatText(g_getStrById(TextId{1648}), g_getStrById(TextId{gain})))));
    }
    EXPECT_THAT(driver.toasts(), testing::Not(Contains(HasSubstr(formatText(g_getStrById(TextId{1645}), "")))));
    driver.server().command("refuse MAZE_SELECTPOS_REQ 1");
    driver.tap("UIMaze/Panel_box_15/Panel_pos/Panel_respond");
    driver.wait(0.5);
    EXPECT_THAT(sent(), Contains("MSGID_MAZE_SELECTPOS_REQ openpos=15 val=1"));
    EXPECT_FALSE(toasted(1650));
    driver.server().command("answer MAZE_SELECTPOS_REQ");
    driver.tap("UIMaze/Panel_box_15/Panel_pos/Panel_respond");
    driver.wait(0.5);
    EXPECT_TRUE(toasted(1650));
}

// Between skipped fights the set-up shows the health that each maze-open reply brings.
TEST_F(MazeJourney, TheFightSetUpFollowsTheMazesHealth) {
    enterMaze();
    driver.tap("UIMaze/Panel_box_9/Panel_pos/Panel_respond");
    driver.until("UIMazeFight/Button_fight");
    const auto percentOf = [this](std::string_view path) {
        return static_cast<Progress&>(*driver.find(path)).percent();
    };
    EXPECT_FLOAT_EQ(percentOf("UIMazeFight/Panel_hero_enemy/LoadingBar_hp"), 100);
    heroHealth = 2500;
    bosses.replace(bosses.find("pos: 2 curhp: 10000"), 19, "pos: 2 curhp: 4000");
    receive<maze::MSG_MAZE_OPEN_RESP>(stagedLayer(""));
    driver.step();
    EXPECT_FLOAT_EQ(percentOf("UIMazeFight/Panel_hero_enemy/LoadingBar_hp"), 40);
    EXPECT_FLOAT_EQ(percentOf("UIMazeFight/Panel_hero_my/LoadingBar_hp"), 25);
}

// From the skip layer on, a ticked box fights without playback: no battle plays, and the set-up closes once the fight
// is decided, having asked for the maze.
TEST_F(MazeJourney, ABossFoughtWithoutPlaybackPlaysNothing) {
    enterMaze();
    std::string deeper = stagedLayer("");
    deeper.replace(deeper.find("maxlayer: 1"), 11, "maxlayer: 6");
    receive<maze::MSG_MAZE_OPEN_RESP>(deeper);
    driver.step();
    driver.tap(fmt::format("UIMaze/Panel_box_{}/Panel_pos/Panel_respond", kMazeBossCells.front()));
    driver.until("UIMazeFight/CheckBox_jump");
    driver.tap("UIMazeFight/CheckBox_jump");
    EXPECT_TRUE(mazeSkipsPlayback());
    sent();
    std::vector<std::string> asked;
    // An undecided fight leaves the set-up open for the next.
    for (int fight = 0; fight < 5 && isScreenOpen(route::UIMazeFight); ++fight) {
        driver.tap("UIMazeFight/Button_fight");
        driver.wait(1, 0.1);
        std::ranges::move(sent(), std::back_inserter(asked));
    }
    EXPECT_FALSE(isScreenOpen(route::UIMazeFight));
    EXPECT_THAT(asked, Contains("MSGID_MAZE_SELECTPOS_REQ openpos=7 val=1"));
    EXPECT_THAT(asked, Contains("MSGID_MAZE_OPEN_REQ"));
    EXPECT_FALSE(isBattleRunning(FightType::Maze));
    EXPECT_THAT(driver.screens(), testing::Not(Contains("UILine")));
}

// A reply that the grid cannot stand for is refused with an error, and the screen still shows the last good layer and
// can be left.
TEST_F(MazeJourney, AfterABadReplyTheMazeStaysAsItWasAndCanBeLeft) {
    enterMaze();
    const MazeData before = MazeCache::maze();
    struct Case {
        std::string reply;
        std::string_view error;
    };
    const Case cases[] = {
        {stagedLayer("openpos: [9, 26]"), "cell 26"},
        {replaceAll(stagedLayer(""), "mould: 1 ", fmt::format("mould: {} ", kLayoutOfAnUnknownEvent)),
         "cell 3 of the maze's layout 13 holds an unknown event 12"},
        {replaceAll(stagedLayer(""), "bosslist { pos: 5", "bosslist { pos: 6"), "unknown boss 6"},
        {replaceAll(stagedLayer(""), "value: [0, ", "value: ["), "without its health"},
    };
    for (const Case& each : cases) {
        ExpectedErrors errors;
        receive<maze::MSG_MAZE_OPEN_RESP>(each.reply);
        driver.step();
        EXPECT_THAT(errors.messages, ElementsAre(HasSubstr(each.error))) << each.reply;
        EXPECT_EQ(MazeCache::maze().mould, before.mould);
        EXPECT_EQ(MazeCache::maze().openpos, before.openpos);
        EXPECT_EQ(MazeCache::maze().counters.keynum, before.counters.keynum);
        EXPECT_EQ(MazeCache::maze().herolist.size(), before.herolist.size());
    }
    EXPECT_TRUE(driver.isShown("UIMaze/Panel_box_7/Panel_pos"));
    driver.tap("UIMaze/Button_back");
    driver.untilGone("UIMaze");
    // Its heroes chosen, the maze is entered again straight from the menu.
    driver.tap("UIIsland/Panel_island_1/Image_island");
    driver.until("UIMaze/Panel_box_7/Panel_pos");
    EXPECT_FALSE(isScreenOpen(route::UIMazeLine));
}

// A first maze reply that cannot be read leads nowhere: neither to the choice of heroes nor into a maze that is not
// known, and the menu stays usable.
TEST_F(MazeJourney, AnUnreadableFirstReplyEntersNothing) {
    g_openDlgWithName(route::UIIsland, {}, Layer::_view);
    driver.step();
    driver.server().command("answer MAZE_OPEN_REQ curlayer: 1 mould: 1 openpos: 26");
    {
        ExpectedErrors errors;
        driver.tap("UIIsland/Panel_island_1/Image_island");
        driver.wait(0.5);
        EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("cell 26")));
    }
    EXPECT_FALSE(isScreenOpen(route::UIMazeLine) || isScreenOpen(route::UIMaze));
    driver.tap("UIIsland/Panel_island_1/Image_island");
    driver.until("UIMazeLine/ListView_line_hero");
}

// A reply that cannot be read enters no maze that an earlier reply described: neither from the choice of heroes nor
// from the menu, which both stay usable.
TEST_F(MazeJourney, AnUnreadableReplyEntersNoEarlierMaze) {
    constexpr std::string_view kUnreadable = "answer MAZE_OPEN_REQ curlayer: 1 mould: 1 openpos: 26";
    const auto refused = [this](std::string_view tap) {
        ExpectedErrors errors;
        driver.tap(tap);
        driver.wait(0.5);
        EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("cell 26"))) << tap;
        EXPECT_FALSE(isScreenOpen(route::UIMaze)) << tap;
    };
    g_openDlgWithName(route::UIIsland, {}, Layer::_view);
    driver.step();
    driver.tap("UIIsland/Panel_island_1/Image_island");
    driver.until("UIMazeLine/ListView_line_hero");
    driver.tap("UIMazeLine/Button_line");
    driver.server().command(kUnreadable);
    refused("UIMazeLine/Button_battle");
    EXPECT_TRUE(isScreenOpen(route::UIMazeLine));

    // The heroes were taken in all the same, so the next good reply enters the maze, whoever asked for it.
    NetWorkManager::sendMsg(msg::MSGID_MAZE_OPEN_REQ);
    driver.until("UIMaze/Panel_box_7/Panel_pos");
    EXPECT_FALSE(isScreenOpen(route::UIMazeLine));
    driver.tap("UIMaze/Button_back");
    driver.untilGone("UIMaze");
    driver.server().command(kUnreadable);
    refused("UIIsland/Panel_island_1/Image_island");
    driver.tap("UIIsland/Panel_island_1/Image_island");
    driver.until("UIMaze/Panel_box_7/Panel_pos");
}

// A bought exorcism counts at once: when the use that follows is refused, the next press only uses it.
TEST_F(MazeJourney, AnExorcismBoughtIsNotBoughtAgainWhenItsUseFails) {
    enterMaze();
    driver.tap("UIMaze/Button_kill");
    driver.until("UIMazeHp/Panel_monster_1");
    driver.tap("UIMazeHp/Panel_monster_1");
    driver.server().command("refuse MAZE_USEEXORCISM_REQ 1");
    sent();
    driver.tap("UIMazeHp/Button_use");
    driver.wait(0.5);
    EXPECT_THAT(sent(), ElementsAre("MSGID_MAZE_BUYPOISON_REQ count=1", "MSGID_MAZE_USEEXORCISM_REQ bossindex=1"));
    EXPECT_TRUE(isScreenOpen(route::UIMazeHp));
    driver.tap("UIMazeHp/Button_use");
    driver.wait(0.5);
    EXPECT_THAT(sent(), ElementsAre("MSGID_MAZE_USEEXORCISM_REQ bossindex=1", "MSGID_MAZE_OPEN_REQ"));
    EXPECT_FALSE(isScreenOpen(route::UIMazeHp)) << "used, it closes";
}

/// A battle of one round against the maze's first boss, won when `returncode` is 1.
Battle mazeBattle(int returncode) {
    const int hero = g_tabSrc<TAB_Hero>().front().id;
    const auto unit = [hero](int id) {
        return fmt::format("warrior {{ id: {0} wtype: herotp configid: {1} position: 5 curr_hp: 100 max_hp: 100 }}", id,
                           hero);
    };
    const std::string record = fmt::format(
        "goundid: 9000 returncode: {} atk {{ name: 'me' {} }} def {{ name: '守卫' {} }} round {{ round: 1 }}",
        returncode, unit(1), unit(10));
    Battle battle;
    battle.record = getBattleData(parsed<battle::BattleData>(record));
    battle.mode = std::make_shared<MazeMode>(1);
    return battle;
}

// A boss fight's screen counts the player's power on the maze's chosen hero, whatever power its record gives.
TEST_F(MazeJourney, ABossFightCountsThePowerOfTheChosenHero) {
    enterMaze();
    const uint64_t chosen = MazeCache::maze().selecthero;
    ASSERT_NE(HeroCache::getHeroInfo(chosen), nullptr);
    const int hero = g_tabSrc<TAB_Hero>().front().id;
    const auto reply = parsed<maze::MSG_MAZE_SELECTPOS_RESP>(
        fmt::format("data {{ goundid: 9000 returncode: 1 atk {{ name: 'me' warrior {{ id: 1 wtype: herotp configid: "
                    "{0} position: 5 "
                    "curr_hp: 100 max_hp: 100 battlepower: 7 }} }} def {{ name: '守卫' warrior {{ id: 10 wtype: herotp "
                    "configid: {0} position: 5 curr_hp: 100 max_hp: 100 }} }} round {{ round: 1 }} }}",
                    hero));
    playMazeBattle(1, reply);
    driver.until("UILine/Image_myline/Text_fight_num");
    EXPECT_EQ(driver.text("UILine/Image_myline/Text_fight_num"),
              std::to_string(HeroCache::getHeroInfo(chosen)->fight()));
}

// The end of a boss fight on the battle screen asks for the maze in every case; only while the maze is open does it
// say the boss fell, or show the defeat. One that ends in the background shows its victory or defeat, maze or not.
TEST_F(MazeJourney, ABossFightsResultShowsOnlyOverTheMazeUnlessItEndsInTheBackground) {
    enterMaze();
    sent();
    MazeMode(1).showResult(mazeBattle(2), BattleEnding::OnScreen);
    driver.step();
    EXPECT_THAT(driver.screens(), Contains("UILose"));
    EXPECT_THAT(sent(), Contains("MSGID_MAZE_OPEN_REQ"));
    MazeMode(5).showResult(mazeBattle(1), BattleEnding::OnScreen);
    driver.step();
    EXPECT_TRUE(toasted(1773)) << "the centre boss has a toast of its own";

    g_closeDlgWithName(route::UIMaze);
    g_closeMoreDlgWithName(route::UILose, std::nullopt);
    sent();
    MazeMode(2).showResult(mazeBattle(2), BattleEnding::OnScreen);
    driver.step();
    EXPECT_THAT(sent(), ElementsAre("MSGID_MAZE_OPEN_REQ"));
    EXPECT_THAT(driver.screens(), testing::Not(Contains("UILose")));

    for (const auto& [returncode, screen] : {std::pair{1, "UIWin"}, std::pair{2, "UILose"}}) {
        MazeMode(2).showResult(mazeBattle(returncode), BattleEnding::InBackground);
        driver.step();
        EXPECT_THAT(driver.screens(), Contains(screen)) << "with the maze closed";
        EXPECT_THAT(sent(), ElementsAre("MSGID_MAZE_OPEN_REQ"));
    }
}

// A riddle shop opens its cell on the first visit and lists what the reply offers; on the next, its goods come from
// the maze and nothing is asked. A purchase marks the goods bought.
TEST_F(MazeJourney, ARiddleShopOpensItsCellOnceAndSellsItsGoods) {
    enterMaze();
    defeat(1);
    defeat(2);
    sent();
    driver.tap("UIMaze/Panel_box_3/Panel_pos/Panel_respond");
    driver.until("UIMazeRiddles/ListView_item");
    driver.wait(1);
    EXPECT_THAT(sent(), Contains("MSGID_MAZE_SELECTPOS_REQ openpos=3 val=15"));
    g_closeDlgWithName(route::UIMazeRiddles);
    driver.wait(1);
    sent();
    driver.tap("UIMaze/Panel_box_3/Panel_pos/Panel_respond");
    driver.until("UIMazeRiddles/ListView_item");
    driver.wait(1);
    EXPECT_THAT(sent(), testing::Not(Contains(HasSubstr("MSGID_MAZE_SELECTPOS_REQ"))));
    // Refused as sold out elsewhere, the goods stays as it was and nothing is granted.
    driver.server().command("refuse MAZE_BUYSHOP_REQ 1029");
    driver.tap("UIMazeRiddles/ListView_item/Cell_1/Button_costbuy");
    driver.wait(1);
    EXPECT_THAT(sent(), ElementsAre(HasSubstr("MSGID_MAZE_BUYSHOP_REQ")));
    EXPECT_FALSE(driver.isShown("UIMazeRiddles/ListView_item/Cell_1/Image_soldout"));
    EXPECT_FALSE(isScreenOpen(route::UIReward));
    driver.tap("UIMazeRiddles/ListView_item/Cell_1/Button_costbuy");
    driver.wait(1);
    EXPECT_THAT(sent(), Contains(HasSubstr("MSGID_MAZE_BUYSHOP_REQ")));
    EXPECT_TRUE(driver.isShown("UIMazeRiddles/ListView_item/Cell_1/Image_soldout")) << "its one unit is sold";
    EXPECT_FALSE(driver.isShown("UIMazeRiddles/ListView_item/Cell_1/Button_costbuy")) << "nothing left to buy";
}

// The countdowns to the reset change every second; once each digit has been drawn, a new second costs no allocation,
// nor does the chat button's look over the screen, which comes round in each of these frames.
TEST_F(MazeJourney, ACountdownsNewSecondsAllocateNothing) {
    enterMaze();
    driver.tap("UIMaze/Button_shop");
    driver.until("UIMazeShop/ListView_rank");
    DrawList list;
    const auto nextSecond = [&] {
        driver.clock.advance(1);
        Director::current().tick(1);
        Director::current().draw(list);
    };
    for (const std::string_view countdown : {"UIMazeShop/Text_4_rich", "UIMaze/Text_reset_rich"}) {
        for (int second = 0; second < 10; ++second) nextSecond();
        std::vector<std::string> shown{driver.text(countdown)};
        size_t allocated = 0;
        for (int second = 0; second < 10; ++second) {
            const AllocationCounter allocations;
            nextSecond();
            allocated += allocations.count();
            shown.push_back(driver.text(countdown));
        }
        EXPECT_EQ(allocated, 0) << countdown;
        EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), shown.size())
            << fmt::format("{}", fmt::join(shown, " | "));
        g_closeDlgWithName(route::UIMazeShop);
        driver.step();
    }
}

}  // namespace
}  // namespace tarn::test

/*
 * Plays sample battles in the fight screen and checks how a replay starts, ends and copes with
 * damaged records. The fixture runs a driver without a server, opens the screen from battle data
 * and steps time on until the screen closes by itself. The test of the signed-in player stands
 * outside the fixture, because it needs a driver that can log in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/stage/Stage.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "screens/Navigation.h"
#include "screens/routes/battle.h"
#include "screens/routes/battlescreen.h"
#include "simulator/SampleBattles.h"
#include "simulator/SampleStory.h"
#include "tests/support/Errors.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

struct UIFightTest : testing::Test {
    void open(const battle::BattleData& data) {
        g_openDlgWithName(route::UIFight, {getBattleData(data)}, Layer::_view);
    }
    Stage& stage() { return *driver.find("UIFight/Stage").as<Stage>(); }

    void watchToTheEnd() {
        // The bound of 2000 steps of 0.3 seconds, 600 seconds of play, makes a replay that doesn't
        // end fail the test instead of hanging it.
        for (int frame = 0; frame < 2000 && isScreenOpen(route::UIFight); ++frame) driver.step(0.3);
        EXPECT_FALSE(isScreenOpen(route::UIFight));
    }

    Driver driver{{.withServer = false}};
    battle::BattleData data = sim::sampleBattle({.seed = 2, .unitsPerSide = 2});
};

TEST_F(UIFightTest, PlaysItsFirstRecordToTheEndAndTakesTheBuffPanelWithIt) {
    open(data);
    // A second open while a replay is showing doesn't replace it: the name checked next is still
    // that of the first record.
    open(sim::sampleBattle({.seed = 9}));
    EXPECT_EQ(driver.text("UIFight/Text_myname"), data.atk().name());
    EXPECT_EQ(driver.text("UIFight/Text_round_num"), "1/20");
    EXPECT_FALSE(driver.isShown("UIFight/Image_help_my"));
    std::string lastRound;
    // The round is noted at the end of each action, because the text is gone once the screen
    // closes. The subscription has to be held until then.
    const Subscription watching =
        stage().actionEnded.connect([&](const PlaybackCursor&) { lastRound = driver.text("UIFight/Text_round_num"); });

    driver.tap("UIFight/Button_buff");
    driver.until(route::UIBuff);
    watchToTheEnd();
    EXPECT_EQ(lastRound, fmt::format("{}/20", data.round_size()));
    EXPECT_FALSE(isScreenOpen(route::UIBuff));
}

// The samples tell one story: the player whom the tools sign in fights the sample battles under the name that the
// top bar shows.
TEST(SampleStory, TheSampleBattlesAreFoughtByThePlayerSignedIn) {
    Driver driver({});
    driver.login();
    g_openDlgWithName(route::UIFight, {getBattleData(sim::sampleBattle())}, Layer::_view);
    driver.step();
    EXPECT_EQ(driver.text("UIFight/Text_myname"), g_player.name);
    EXPECT_EQ(g_player.name, sample::kPlayerName);
}

TEST_F(UIFightTest, TheSpeedIsNotKeptForTheNextReplay) {
    open(data);
    driver.tap("UIFight/Button_ff");
    EXPECT_EQ(stage().speed(), PlaySpeed::Fast);
    EXPECT_EQ(driver.text("UIFight/Text_ff"), g_getStrById(TextId{1790}));
    driver.wait(2, 0.1);
    driver.tap("UIFight/Button_skip");
    driver.untilGone(route::UIFight, 1);

    open(data);
    EXPECT_EQ(stage().speed(), PlaySpeed::Normal);
    EXPECT_EQ(driver.text("UIFight/Text_ff"), g_getStrById(TextId{764}));
}

TEST_F(UIFightTest, ADamagedRecordIsReportedAndStillEnds) {
    // Each entry spoils one thing: no rounds, an unknown fighter or action, a target or fire index
    // out of range, or no health.
    const std::function<void(battle::BattleData&)> damages[]{
        [](auto& record) { record.clear_round(); },
        [](auto& record) { record.mutable_atk()->mutable_warrior(0)->set_configid(404); },
        [](auto& record) { record.mutable_round(0)->mutable_action(0)->set_configid(404); },
        [](auto& record) { record.mutable_round(0)->mutable_action(0)->mutable_target(0)->set_position(40); },
        [](auto& record) { record.mutable_round(0)->mutable_action(1)->set_fireindex(50); },
        [](auto& record) { record.mutable_round(0)->mutable_warrior(0)->set_max_hp(0); }};
    for (const auto& damage : damages) {
        battle::BattleData damaged = data;
        damage(damaged);
        // Lives for one record, so the count below is one error per replay, however many actions
        // it plays.
        const test::ExpectedErrors errors;
        open(damaged);
        watchToTheEnd();
        EXPECT_THAT(errors.messages, testing::SizeIs(1));
    }
}

}  // namespace
}  // namespace tarn

// A player who has entered the game, and what it takes to watch the battle screen.
#pragma once

#include <gmock/gmock.h>

#include "battle/Battles.h"
#include "battle/FightCache.h"
#include "battle/line/UILine.h"
#include "battle/stage/Stage.h"
#include "home/card/SparMode.h"
#include "screens/DlgManager.h"
#include "screens/routes/home.h"
#include "simulator/SampleBattles.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {

struct LineFixture : testing::Test {
    static constexpr double kLongFrame = 0.1;

    explicit LineFixture(std::string_view profile = {}) : client(loggedInAs(profile).begin()) {
        // It would only be animated behind the battle, at a cost.
        g_closeDlgWithName(route::UICity);
        opening = g_manager().screenOpened.connect([this](UIBase& screen) {
            if (screen.className() == "UIWin" || screen.className() == "UILose")
                results.emplace_back(screen.className());
        });
    }

    static BattleRecordPtr smallRecord(uint64_t seed = 2) {
        return getBattleData(sim::sampleBattle({.seed = seed, .unitsPerSide = 3}));
    }
    static void spar(BattleRecordPtr record) { playBattle(std::make_shared<SparMode>(), {std::move(record)}); }

    void command(std::string_view line) {
        driver.server().command(line);
        driver.step();
    }
    /// In long frames, for at most ten minutes.
    void playUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 6000 && !condition(); ++frame) driver.step(kLongFrame);
        ASSERT_TRUE(condition());
    }
    void playToTheResult() {
        playUntil([this] { return !results.empty(); });
    }

    StartedClient client;
    Driver& driver = *client;
    /// Every victory or defeat screen that has opened.
    std::vector<std::string> results;
    Subscription opening;
};

}  // namespace tarn::test

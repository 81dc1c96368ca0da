// A stage on an empty scene, and small hand-made battles for it.
#pragma once

#include <gtest/gtest.h>

#include "battle/stage/Stage.h"
#include "engine/scene/Director.h"
#include "screens/LayoutLoading.h"
#include "tools/drive/Driver.h"

namespace tarn::test {

struct StageFixture : testing::Test {
    /// A fresh stage with the record's units on it.
    void setUpStage(BattleRecordPtr battle, StageStyle style = StageStyle::Battle) {
        record = std::move(battle);
        screen.removeFromParent();
        screen = Director::current().scene().add<Node>();
        Node& layout = loadLayout("ccs/UIFight.xml");
        screen->addChild(layout);
        stage = screen->add<Stage>(layout, style);
        stage->showSlotFrames(false);
        stage->placeAll(record->atk.warrior);
        stage->placeAll(record->def.warrior);
        stage->setUpAllies(*record);
    }

    /// Runs the scene without drawing it; `eachFrame` follows every tick.
    void playOut(float frameSeconds = kFrameInterval, const std::function<void()>& eachFrame = {}) {
        constexpr float kLongestBattle = 3000;
        int endings = 0;
        const Subscription counting = stage->finished.connect([&] { ++endings; });
        stage->play(PlaybackCursor(record));
        for (float time = 0; stage->isPlaying() && time < kLongestBattle; time += frameSeconds) {
            Director::current().tick(frameSeconds);
            if (eachFrame) eachFrame();
        }
        EXPECT_EQ(endings, 1);
    }

    int64_t hpAt(int position) const { return stage->heroAt(position)->curr_hp(); }

    Driver driver{{.withServer = false}};
    BattleRecordPtr record;
    Handle<Node> screen;
    Handle<Stage> stage;
};

}  // namespace tarn::test

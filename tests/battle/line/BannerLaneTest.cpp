// The idle HUD stays over a stage battle, so the battle's banners need a lane that its buttons leave free.
#include <gmock/gmock.h>

#include "battle/Battles.h"
#include "battle/line/UILine.h"
#include "battle/stage/Stage.h"
#include "screens/DlgManager.h"
#include "tests/battle/line/FrameCases.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

class BannerLane : public testing::TestWithParam<Size> {
protected:
    // A missing node fails the test here but does not end it. The empty rectangle returned in its
    // place could pass an overlap check, so the expectation is what reports the absence.
    Rect boundsOf(std::string_view path) const {
        const Handle<Node> node = driver.find(path);
        EXPECT_TRUE(node) << path;
        return node ? node->worldBounds() : Rect{};
    }

    // A veteran has every shortcut of the HUD.
    test::StartedClient client = test::veteranLoggedInOn(GetParam()).begin();
    // Bound to the client above, so it must stay declared after it: members are initialised in
    // order of declaration.
    Driver& driver = *client;
};

TEST_P(BannerLane, TheSkillBannerTheComboAndTheRoundCounterMissTheHudsButtons) {
    openChapterBattle();
    driver.tap("UILine/Button_challenge");
    driver.until("UIHookFunction");
    const Rect banners[] = {boundsOf("UILine/Panel_skill_show"), boundsOf("UILine/Panel_punch"),
                            boundsOf("UILine/Image_round")};
    int buttons = 0;
    for (const char* name : {"Button_rank", "Button_map", "Button_world_lv", "Button_offered", "Button_rewards",
                             "Button_daily", "Panel_gift_time"}) {
        const std::string path = fmt::format("UIHookFunction/{}", name);
        if (!driver.isShown(path)) continue;
        ++buttons;
        for (const Rect& banner : banners) EXPECT_FALSE(banner.intersects(boundsOf(path))) << name;
    }
    // Hidden buttons are skipped, so without this floor the loop could pass having compared
    // nothing. One of the seven names may be absent.
    EXPECT_GE(buttons, 6);
    // The round counter is held apart from both other banners; those two are not compared with
    // each other.
    EXPECT_FALSE(banners[0].intersects(banners[2]));
    EXPECT_FALSE(banners[1].intersects(banners[2]));
}

/// The field is composed while the editor has it lifted, and stands where it comes down.
TEST_P(BannerLane, TheFiguresOfAStageBattleStandClearOfTheButtonsAndTheBanners) {
    openChapterBattle();
    driver.tap("UILine/Button_challenge");
    driver.until("UIHookFunction");
    // Gives the lifted field time to come down, since the figures are measured where they stand at
    // the end of this wait.
    driver.wait(1);
    std::vector<Rect> kept{boundsOf("UILine/Panel_punch"), boundsOf("UILine/Image_round")};
    for (const char* name : {"Button_skip", "Button_buff", "Button_ff", "Button_back"}) {
        kept.push_back(boundsOf(fmt::format("UILine/{}", name)));
    }
    const Stage& stage = UILine::of(FightType::Chapter)->stage();
    int figures = 0;
    for (int position = 1; position <= kFieldPositions; ++position) {
        const auto hero = stage.heroAt(position);
        if (!hero || !hero->isAlive()) continue;
        ++figures;
        Skeleton& skeleton = hero->figure().skeleton();
        // The pose's bounds are in the skeleton's own space and must be brought into world space,
        // where the kept rectangles are.
        const Rect box = skeleton.worldTransform().bounds(skeleton.poseBounds());
        for (const Rect& other : kept) EXPECT_FALSE(box.intersects(other)) << position;
    }
    // Empty slots and fallen heroes are passed over, so at least two figures must really have been
    // measured.
    EXPECT_GE(figures, 2);
}

// The generated names hold only digits and an "x", because googletest does not accept punctuation
// or spaces in them.
INSTANTIATE_TEST_SUITE_P(Screens, BannerLane, testing::ValuesIn(test::kPlayersFrames),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace tarn

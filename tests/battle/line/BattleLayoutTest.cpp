// How a battle stands on the screens that players have: figures, their plates, the ultimate's zoom, the chat button
// and the result dialog.
#include <gmock/gmock.h>

#include "battle/Battles.h"
#include "battle/line/UILine.h"
#include "battle/modes/SparMode.h"
#include "battle/stage/Stage.h"
#include "data/tables/SkillTables.h"
#include "engine/render/Textures.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "screens/DlgManager.h"
#include "screens/routes/battle.h"
#include "screens/routes/home.h"
#include "simulator/SampleBattles.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

constexpr float kEdgeRoom = 40;
constexpr double kFrame = 1.0 / 30;

struct Scene {
    const char* name;
    int ownUnits;  ///< on the simulator's first positions, 2 4 6 7 9 …
    std::vector<int> enemies;
    uint64_t seed;
    int enemyLevel = 50;  ///< a lone enemy must last until an ultimate
};

struct Case {
    Scene scene;
    Size frame;
};

class BattleLayout : public testing::TestWithParam<Case> {
protected:
    BattleLayout() {
        driver.login();
        g_closeDlgWithName(route::UICity);
        const Scene& scene = GetParam().scene;
        playBattle(std::make_shared<SparMode>(),
                   {getBattleData(m_record = sim::sampleBattle({.seed = scene.seed,
                                                                .unitsPerSide = scene.ownUnits,
                                                                .defenderPositions = scene.enemies,
                                                                .defenderLevel = scene.enemyLevel}))});
        // The figures stand at rest until a test lets the record play.
        UILine::of(FightType::Spar)->holdPlayback();
        driver.waitFor("the figures", [] { return stage().isReady(); });
        driver.wait(1);
    }

    static Stage& stage() { return UILine::of(FightType::Spar)->stage(); }

    static std::vector<Handle<Hero>> living(const Stage& on = stage()) {
        std::vector<Handle<Hero>> heroes;
        for (int position = 1; position <= kFieldPositions; ++position) {
            if (const auto hero = on.heroAt(position); hero && hero->isAlive()) heroes.push_back(hero);
        }
        return heroes;
    }

    void expectTheZoomToTakeTheFieldOnly(const std::function<Stage*()>& stageOf, const std::vector<std::string>& hud);

    static Rect figureBox(const Hero& hero) {
        Skeleton& skeleton = hero.figure().skeleton();
        return skeleton.worldTransform().bounds(skeleton.poseBounds());
    }

    Rect screen() const {
        const Size size = Director::current().visibleSize();
        return {0, 0, size.width, size.height};
    }

    /// Of the chat button at its default place, in the same space as the figures.
    Rect chatButton() const { return driver.find("UIMainHomeChat/Button_chat")->worldBounds(); }

    Driver driver{{.profile = "veteran", .frame = GetParam().frame}};
    battle::BattleData m_record;
};

/// A buff of each of `count` types that have an icon.
std::vector<BattleBuff> buffsOfTypes(size_t count) {
    std::vector<BattleBuff> buffs;
    std::set<int> types;
    for (const TAB_Buffer& row : g_tabSrc<TAB_Buffer>()) {
        if (buffs.size() == count) break;
        if (row.BuffIcon == 0 || !Textures::current().hasPicture(fmt::format("buff_{}.png", row.BuffIcon))) continue;
        if (types.insert(row.Type).second) buffs.push_back({.configid = row.id, .layers = 1});
    }
    EXPECT_EQ(buffs.size(), count);
    return buffs;
}

TEST_P(BattleLayout, FiguresAndPlatesKeepApartAndClearOfTheChatButton) {
    std::vector<Handle<Hero>> heroes = living();
    ASSERT_EQ(heroes.size(), GetParam().scene.ownUnits + GetParam().scene.enemies.size());
    const Rect chat = chatButton();
    for (const auto& hero : heroes) hero->changeBuff(buffsOfTypes(6));
    driver.step();

    for (const auto& hero : heroes) {
        const int position = hero->slotPosition();
        const Rect box = figureBox(*hero);
        EXPECT_GE(box.x, kEdgeRoom) << position;
        EXPECT_LE(box.right(), screen().width - kEdgeRoom) << position;
        EXPECT_FALSE(box.intersects(chat)) << position << " stands under the chat button";

        const Rect plate = hero->get("Panel_title").worldBounds();
        EXPECT_FALSE(plate.intersects(chat)) << position << "'s plate is under the chat button";
        const Rect well = hero->get("Image_hp_well").worldBounds();
        Rect row = hero->get("Text_buff_more").worldBounds();
        ASSERT_TRUE(hero->get("Text_buff_more").isVisible()) << position;
        for (const Node* icon : hero->get("ListView_buff").children()) row = row.united(icon->worldBounds());
        EXPECT_EQ(hero->get("ListView_buff").children().size(), 3u) << position;
        EXPECT_GE(row.x, well.x - 0.5f) << position << "'s buffs run wider than its bar";
        EXPECT_LE(row.right(), well.right() + 0.5f) << position << "'s buffs run wider than its bar";

        for (const auto& other : heroes) {
            if (other->slotPosition() <= position) continue;
            EXPECT_FALSE(box.intersects(figureBox(*other))) << position << " and " << other->slotPosition();
            EXPECT_FALSE(plate.intersects(other->get("Panel_title").worldBounds()))
                << "the plates of " << position << " and " << other->slotPosition();
            if (isDefenderPosition(other->slotPosition()) && !isDefenderPosition(position)) {
                EXPECT_LT(box.right(), figureBox(*other).x) << position << " and " << other->slotPosition();
            }
        }
    }
}

/// The camera takes the field only: the HUD and the plates keep their places and sizes, and the view slides to keep the
/// outer columns in the frame as far as the zoom lets it, losing as much on each side where it cannot.
void BattleLayout::expectTheZoomToTakeTheFieldOnly(const std::function<Stage*()>& stageOf,
                                                   const std::vector<std::string>& hud) {
    const auto zooming = [stageOf] {
        const auto& cursor = stageOf() ? stageOf()->cursor() : std::nullopt;
        const auto performance = g_tab<TAB_EffectPerfor>(cursor ? cursor->action().performanceId() : 0);
        return performance && performance->Camera != CameraMove::None;
    };
    driver.waitFor("playback", [stageOf] { return stageOf() && stageOf()->isPlaying(); });
    const auto over = [stageOf] { return !stageOf() || !stageOf()->cursor(); };
    for (int frame = 0; frame < 20'000 && !over() && !zooming(); ++frame) driver.step(kFrame);
    ASSERT_TRUE(zooming()) << "no zoom in the record";
    Stage& stage = *stageOf();

    std::map<std::string, Rect> before;
    for (const std::string& path : hud) {
        ASSERT_TRUE(driver.find(path)) << path;
        before[path] = driver.find(path)->worldBounds();
    }
    const std::vector<Handle<Hero>> heroes = living(stage);
    float left = screen().width;
    float right = 0;
    for (const auto& hero : heroes) {
        left = std::min(left, figureBox(*hero).x);
        right = std::max(right, figureBox(*hero).right());
    }
    const float plateHeight = heroes.front()->get("Panel_title").worldBounds().height;
    // What the zoom alone leaves of the frame on each side, if anything.
    const float mostCut = std::max(0.f, ((right - left) * Camera::kZoom - screen().width) / 2) + 2;

    float largestZoom = 1;
    for (double time = 0; time < 1.4 && stageOf(); time += kFrame) {
        driver.step(kFrame);
        largestZoom = std::max(largestZoom, stage.field().container().worldTransform().a);
        for (const std::string& path : hud) {
            const Rect now = driver.find(path)->worldBounds();
            EXPECT_NEAR(now.x, before[path].x, 0.5) << path << " at " << time;
            EXPECT_NEAR(now.y, before[path].y, 0.5) << path << " at " << time;
        }
        float leftNow = screen().width;
        float rightNow = 0;
        for (const auto& hero : heroes) {
            if (!hero || !hero->isAlive()) continue;
            // The actor leaves its column.
            if (stage.cursor() && hero->slotPosition() == stage.cursor()->action().position) continue;
            leftNow = std::min(leftNow, figureBox(*hero).x);
            rightNow = std::max(rightNow, figureBox(*hero).right());
            EXPECT_NEAR(hero->get("Panel_title").worldBounds().height, plateHeight, 0.5) << hero->slotPosition();
        }
        EXPECT_GE(leftNow, -mostCut) << "the left column leaves the frame at " << time;
        EXPECT_LE(rightNow, screen().width + mostCut) << "the right column leaves the frame at " << time;
    }
    EXPECT_GT(largestZoom, 1.2f) << "the field did not zoom";
}

TEST_P(BattleLayout, TheUltimatesZoomTakesTheFieldOnly) {
    UILine::of(FightType::Spar)->releasePlayback();
    expectTheZoomToTakeTheFieldOnly(
        [] { return UILine::of(FightType::Spar) ? &UILine::of(FightType::Spar)->stage() : nullptr; },
        {"UILine/Image_round", "UILine/Panel_artifact_my", "UILine/Panel_artifact_enemies", "UILine/Button_skip",
         "UIMainHomeChat/Button_chat"});
}

/// A replay zooms its whole scene, ground and all.
TEST_P(BattleLayout, TheUltimatesZoomTakesTheFieldOnlyInAReplay) {
    g_openDlgWithName(route::UIFight, {getBattleData(m_record)}, Layer::_view);
    expectTheZoomToTakeTheFieldOnly(
        [this] {
            const auto viewer = driver.find("UIFight/Stage");
            return viewer ? &dynamic_cast<Stage&>(*viewer) : nullptr;
        },
        {"UIFight/Image_round", "UIFight/Panel_artifact_my", "UIFight/Panel_artifact_enemies", "UIFight/Button_skip"});
}

TEST_P(BattleLayout, TheResultDialogLeavesTheChatButtonFree) {
    UILine::of(FightType::Spar)->releasePlayback();
    driver.tap("UILine/Button_skip");
    const auto opened = [this] { return driver.find("UIWin") || driver.find("UILose"); };
    for (int frame = 0; frame < 600 && !opened(); ++frame) driver.step(0.1);
    ASSERT_TRUE(opened());
    const std::string result = driver.find("UIWin") ? "UIWin" : "UILose";
    driver.wait(1);
    const Rect dialog = driver.find(result + "/Panel_result")->worldBounds();
    EXPECT_FALSE(dialog.intersects(chatButton())) << result;
    EXPECT_TRUE(dialog.contains(driver.find(result + "/Text_close_time")->worldBounds().center())) << result;
}

const Scene kScenes[] = {
    {"FiveAgainstFive", 5, {1, 3, 5, 7, 9}, 8},
    {"AgainstAWall", 5, {1, 2, 3, 5, 8}, 4},
    {"LoneEnemy", 5, {2}, 6, 100},
    {"FullField", 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 4},
};
constexpr Size kFrames[] = {{720, 1280}, {720, 1560}, {1080, 1920}};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Scene& scene : kScenes) {
        for (const Size frame : kFrames) all.push_back({scene, frame});
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleLayout, testing::ValuesIn(cases()), [](const auto& info) {
    return fmt::format("{}_{}x{}", info.param.scene.name, info.param.frame.width, info.param.frame.height);
});

}  // namespace
}  // namespace tarn

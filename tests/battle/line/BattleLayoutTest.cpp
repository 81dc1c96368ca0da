// How a battle stands on the screens that players have: figures, their plates, the ultimate's zoom, the chat button
// and the result dialog.
#include <gmock/gmock.h>

#include "battle/Battles.h"
#include "battle/line/UILine.h"
#include "battle/stage/Floats.h"
#include "battle/stage/Stage.h"
#include "data/tables/BattleTables.h"
#include "data/tables/SkillTables.h"
#include "engine/render/Textures.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "home/card/SparMode.h"
#include "screens/DlgManager.h"
#include "screens/routes/battle.h"
#include "screens/routes/home.h"
#include "simulator/SampleBattles.h"
#include "tests/battle/line/FrameCases.h"
#include "tests/support/CopiedFailures.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

constexpr float kEdgeRoom = 40;
constexpr double kFrame = 1.0 / 30;

struct Scene {
    const char* name;
    std::vector<int> own;
    std::vector<int> enemies;
    uint64_t seed;
    int enemyLevel = 50;  ///< a lone enemy must last until an ultimate
};

// Five a side stand in the formations that a lineup may take. Three of them put three figures in one lane, whose
// plates of the usual width would be wider than a side's share of what the zoom leaves of the frame; the bench plays
// nine against nine.
const std::vector<int> kFormation1{2, 4, 6, 7, 9};
const std::vector<int> kAllNine{1, 2, 3, 4, 5, 6, 7, 8, 9};
const Scene kScenes[] = {
    {"FiveAgainstFive", kFormation1, {1, 3, 5, 7, 9}, 8},
    {"AgainstAWall", kFormation1, {1, 2, 3, 5, 8}, 4},
    {"WallAgainstWall", {2, 5, 7, 8, 9}, {2, 4, 5, 6, 8}, 3},
    {"LoneEnemy", {1, 3, 4, 6, 8}, {2}, 6, 100},
    {"FullField", kAllNine, kAllNine, 4},
};

/// Each check runs on every scene, each scene on a copy of one client logged in for the frame's size, so that a case
/// begins as a new login would leave it without paying for one; the checks of a size run together on copies of one
/// login.
class BattleLayout : public testing::TestWithParam<Size> {
protected:
    BattleLayout() { g_closeDlgWithName(route::UICity); }

    /// The check, in a copy of the client, on the battle of each scene; what fails there fails here, by scene.
    void onEveryScene(const std::function<void()>& check);

    const Scene& scene() const { return *m_scene; }

    static Stage& stage() { return UILine::of(FightType::Spar)->stage(); }

    static std::vector<Handle<Hero>> living(const Stage& on = stage()) {
        std::vector<Handle<Hero>> heroes;
        for (int position = 1; position <= kFieldPositions; ++position) {
            if (const auto hero = on.heroAt(position); hero && hero->isAlive()) heroes.push_back(hero);
        }
        return heroes;
    }

    /// `hud` keeps its place; the plates keep clear of `clearOf`, and the figures of `under`.
    void expectTheZoomToTakeTheFieldOnly(const std::function<Stage*()>& stageOf, const std::vector<std::string>& hud,
                                         const std::vector<std::string>& clearOf = {},
                                         const std::vector<std::string>& under = {});

    static Rect plateBox(Hero& hero) {
        Rect plate = hero.get("Panel_title").worldBounds();
        for (const Node* icon : hero.get("ListView_buff").children()) plate = plate.united(icon->worldBounds());
        return plate;
    }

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

    test::StartedClient client = test::veteranLoggedInOn(GetParam()).begin();
    Driver& driver = *client;
    battle::BattleData m_record;

private:
    void playScene(const Scene& scene);

    const Scene* m_scene = nullptr;
};

void BattleLayout::playScene(const Scene& scene) {
    m_scene = &scene;
    playBattle(std::make_shared<SparMode>(),
               {getBattleData(m_record = sim::sampleBattle({.seed = scene.seed,
                                                            .attackerPositions = scene.own,
                                                            .defenderPositions = scene.enemies,
                                                            .defenderLevel = scene.enemyLevel}))});
    // The figures stand at rest until a check lets the record play.
    UILine::of(FightType::Spar)->holdPlayback();
    driver.waitFor("the figures", [] { return stage().isReady(); });
    driver.wait(1);
}

void BattleLayout::onEveryScene(const std::function<void()>& check) {
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        test::failForEach(driver.inCopy([&](Driver&, const std::function<void(std::string)>& report) {
            const test::CopiedFailures copied(report);
            playScene(scene);
            if (!HasFatalFailure()) check();
        }));
    }
}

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

// Under every buff at once, what is drawn in front of a figure stands beside its face, never on it; the rest is
// drawn behind the figure.
TEST_P(BattleLayout, BuffLooksLeaveEveryFiguresFaceInSight) {
    onEveryScene([&] {
        std::vector<BattleBuff> all;
        for (const TAB_Buffer& row : g_tabSrc<TAB_Buffer>()) {
            if (!row.u_BuffEffect.empty() && row.BuffPoint != BodyPoint::None)
                all.push_back({.configid = row.id, .layers = 1});
        }
        ASSERT_GE(all.size(), 10u);
        std::vector<Handle<Hero>> heroes = living();
        for (const auto& hero : heroes) hero->changeBuff(all);
        driver.wait(0.5);
        for (const auto& hero : heroes) {
            Skeleton& body = hero->figure().skeleton();
            const Vec2 face = body.toWorld(hero->figure().localPoint(BodyPoint::Head));
            size_t looks = 0;
            for (Node* child : body.children()) {
                auto* look = dynamic_cast<Skeleton*>(child);
                if (!look) continue;
                ++looks;
                if (look->localZ() < 0) continue;
                const Rect drawn = look->worldTransform().bounds(look->poseBounds());
                EXPECT_FALSE(drawn.contains(face)) << hero->slotPosition() << " has a buff's look on its face";
            }
            EXPECT_EQ(looks, all.size()) << hero->slotPosition();
        }
    });
}

TEST_P(BattleLayout, FiguresAndPlatesKeepApartAndClearOfTheChatButton) {
    onEveryScene([&] {
        std::vector<Handle<Hero>> heroes = living();
        ASSERT_EQ(heroes.size(), scene().own.size() + scene().enemies.size());
        const Rect chat = chatButton();
        for (const auto& hero : heroes) hero->changeBuff(buffsOfTypes(6));
        driver.step();
        driver.wait(2);  // the buffs' words have come and gone

        for (const auto& hero : heroes) {
            const int position = hero->slotPosition();
            const Rect box = figureBox(*hero);
            EXPECT_GE(box.x, kEdgeRoom) << position;
            EXPECT_LE(box.right(), screen().width - kEdgeRoom) << position;
            EXPECT_FALSE(box.intersects(chat)) << position << " stands under the chat button";

            const Rect plate = hero->get("Panel_title").worldBounds();
            EXPECT_FALSE(plate.intersects(chat)) << position << "'s plate is under the chat button";
            const Rect well = hero->get("Image_hp_well").worldBounds();
            const Node& icons = hero->get("ListView_buff");
            // Five of the six types, on the narrow plates of a crowded field too.
            ASSERT_EQ(icons.children().size(), 5u) << position;
            Rect row = icons.children().front()->worldBounds();
            for (const Node* icon : icons.children()) {
                for (const Node* other : icons.children()) {
                    if (other != icon) EXPECT_FALSE(icon->worldBounds().intersects(other->worldBounds())) << position;
                }
                row = row.united(icon->worldBounds());
            }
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
    });
}

/// The camera takes the field only, the plates with it: the HUD keeps its place and size, the plates grow with the
/// figures and stay clear of the HUD over the field and the figures of the totals under it.
void BattleLayout::expectTheZoomToTakeTheFieldOnly(const std::function<Stage*()>& stageOf,
                                                   const std::vector<std::string>& hud,
                                                   const std::vector<std::string>& clearOf,
                                                   const std::vector<std::string>& under) {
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
    const float plateHeight = heroes.front()->get("Panel_title").worldBounds().height;
    const Node& view = stage.field().container();
    std::vector<Rect> covered;
    for (const std::string& path : clearOf) {
        ASSERT_TRUE(driver.find(path)) << path;
        covered.push_back(driver.find(path)->worldBounds());
    }

    float largestZoom = 1;
    for (double time = 0; time < 1.4 && stageOf(); time += kFrame) {
        driver.step(kFrame);
        largestZoom = std::max(largestZoom, stage.field().container().worldTransform().a);
        for (const std::string& path : hud) {
            const Rect now = driver.find(path)->worldBounds();
            EXPECT_NEAR(now.x, before[path].x, 0.5) << path << " at " << time;
            EXPECT_NEAR(now.y, before[path].y, 0.5) << path << " at " << time;
        }
        for (const auto& hero : heroes) {
            if (!hero || !hero->isAlive()) continue;
            // The actor leaves its place, and its attack may reach beyond its shadow.
            if (stage.cursor() && hero->slotPosition() == stage.cursor()->action().position) continue;
            EXPECT_NEAR(hero->get("Panel_title").worldBounds().height, plateHeight * view.worldTransform().a, 0.5)
                << hero->slotPosition();
            for (size_t i = 0; i < covered.size(); ++i) {
                EXPECT_FALSE(plateBox(*hero).intersects(covered[i]))
                    << hero->slotPosition() << "'s plate runs into " << clearOf[i] << " at " << time;
            }
            for (const std::string& path : under) {
                EXPECT_FALSE(figureBox(*hero).intersects(driver.find(path)->worldBounds()))
                    << hero->slotPosition() << " stands on " << path << " at " << time;
            }
        }
    }
    EXPECT_GT(largestZoom, 1.2f) << "the field did not zoom";
}

TEST_P(BattleLayout, TheUltimatesZoomTakesTheFieldOnly) {
    onEveryScene([&] {
        UILine::of(FightType::Spar)->releasePlayback();
        expectTheZoomToTakeTheFieldOnly(
            [] { return UILine::of(FightType::Spar) ? &UILine::of(FightType::Spar)->stage() : nullptr; },
            {"UILine/Image_round", "UILine/Panel_artifact_my", "UILine/Panel_artifact_enemies", "UILine/Button_skip",
             "UIMainHomeChat/Button_chat"},
            {"UILine/Image_round", "UICombat/Panel_punch"}, {"UICombat/Panel_all", "UICombat/Panel_treat"});
    });
}

/// A replay zooms its whole scene, ground and all.
TEST_P(BattleLayout, TheUltimatesZoomTakesTheFieldOnlyInAReplay) {
    onEveryScene([&] {
        g_openDlgWithName(route::UIFight, {getBattleData(m_record)}, Layer::_view);
        expectTheZoomToTakeTheFieldOnly(
            [this] {
                const auto viewer = driver.find("UIFight/Stage");
                return viewer ? &dynamic_cast<Stage&>(*viewer) : nullptr;
            },
            {"UIFight/Image_round", "UIFight/Panel_artifact_my", "UIFight/Panel_artifact_enemies",
             "UIFight/Button_skip"});
    });
}

TEST_P(BattleLayout, TheResultDialogHoldsItsCountdown) {
    onEveryScene([&] {
        UILine::of(FightType::Spar)->releasePlayback();
        driver.tap("UILine/Button_skip");
        const auto opened = [this] { return driver.find("UIWin") || driver.find("UILose"); };
        for (int frame = 0; frame < 600 && !opened(); ++frame) driver.step(0.1);
        ASSERT_TRUE(opened());
        const std::string result = driver.find("UIWin") ? "UIWin" : "UILose";
        driver.wait(1);
        const Rect dialog = driver.find(result + "/Panel_result")->worldBounds();
        EXPECT_TRUE(dialog.contains(driver.find(result + "/Text_close_time")->worldBounds().center())) << result;
    });
}

/// Every pair of the formations that the tables offer, at rest and as the ultimate's zoom about either side's middle
/// slot would show them, plates and all: figures and plates apart, 40 points inside the frame at rest and no wider
/// than it zoomed, the bottom lane over the totals and the top lane's plates under the combo banner.
class EveryFormation : public testing::TestWithParam<Size> {
protected:
    test::StartedClient client = test::veteranLoggedInOn(GetParam()).begin();
    Driver& driver = *client;
};

TEST_P(EveryFormation, StandsInTheFrameAtRestAndZoomed) {
    g_closeDlgWithName(route::UICity);
    const Size screen = Director::current().visibleSize();
    std::vector<std::vector<int>> formations;
    for (const TAB_Arrangment& row : g_tabSrc<TAB_Arrangment>())
        formations.emplace_back(row.u_Point.begin(), row.u_Point.end());
    ASSERT_GE(formations.size(), 6u);
    for (const auto& own : formations) {
        for (const auto& enemies : formations) {
            const std::string pair = fmt::format("{} against {}", fmt::join(own, ","), fmt::join(enemies, ","));
            playBattle(std::make_shared<SparMode>(),
                       {getBattleData(sim::sampleBattle({.attackerPositions = own, .defenderPositions = enemies}))});
            const auto screenOf = UILine::of(FightType::Spar);
            ASSERT_TRUE(screenOf) << pair;
            screenOf->holdPlayback();
            Stage& stage = screenOf->stage();
            driver.waitFor("the figures", [&stage] { return stage.isReady(); });
            driver.step();
            const Field& field = stage.field();
            const Node& view = field.container();
            const Rect totals = driver.find("UICombat/Panel_all")->worldBounds();
            const Rect combo = driver.find("UICombat/Panel_punch")->worldBounds();

            std::vector<std::pair<Rect, Rect>> units;  // figure and plate, in the view's space at rest
            for (int position = 1; position <= kFieldPositions; ++position) {
                const auto hero = stage.heroAt(position);
                if (!hero) continue;
                Skeleton& skeleton = hero->figure().skeleton();
                const Rect figure = skeleton.worldTransform().bounds(skeleton.poseBounds());
                const Rect plate = hero->get("Panel_title").worldBounds();
                EXPECT_GE(figure.x, kEdgeRoom) << pair << ": " << position;
                EXPECT_LE(figure.right(), screen.width - kEdgeRoom) << pair << ": " << position;
                for (const auto& [otherFigure, otherPlate] : units) {
                    EXPECT_FALSE(figure.intersects(otherFigure)) << pair << ": " << position;
                    EXPECT_FALSE(plate.intersects(otherPlate)) << pair << ": " << position << "'s plate";
                }
                units.emplace_back(figure, plate);
            }
            ASSERT_EQ(units.size(), own.size() + enemies.size()) << pair;

            for (const int middle : {5, 14}) {
                const Vec2 focus = view.toWorld(field.home(middle));
                // The view's point at `x` lies at focus + zoom (x - focus).
                const auto zoomed = [&focus](const Rect& box) {
                    return Rect::between(focus + (box.origin() - focus) * Camera::kZoom,
                                         focus + (Vec2{box.right(), box.top()} - focus) * Camera::kZoom);
                };
                const std::string where = fmt::format("{}, zoomed about {}", pair, middle);
                float left = screen.width;
                float right = 0;
                for (const auto& [figure, plate] : units) {
                    const Rect figureThen = zoomed(figure);
                    const Rect plateThen = zoomed(plate);
                    left = std::min({left, figureThen.x, plateThen.x});
                    right = std::max({right, figureThen.right(), plateThen.right()});
                    EXPECT_FALSE(figureThen.intersects(totals)) << where << ": on the totals";
                    EXPECT_FALSE(plateThen.intersects(combo)) << where << ": a plate in the combo banner";
                }
                // The zoom is about one side's middle: the field is no wider than the frame, though the other side
                // may leave it.
                EXPECT_LE(right - left, screen.width + 0.5f) << where;
            }
            screenOf->closeUI();
            driver.step();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryFormation, testing::ValuesIn(test::kPlayersFrames),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

// A suite for each frame, so that the checks of one frame run together on copies of one login.
const auto frameName = [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); };
INSTANTIATE_TEST_SUITE_P(Screens720x1280, BattleLayout, testing::Values(test::kPlayersFrames[0]), frameName);
INSTANTIATE_TEST_SUITE_P(Screens720x1560, BattleLayout, testing::Values(test::kPlayersFrames[1]), frameName);
INSTANTIATE_TEST_SUITE_P(Screens1080x1920, BattleLayout, testing::Values(test::kPlayersFrames[2]), frameName);

}  // namespace
}  // namespace tarn

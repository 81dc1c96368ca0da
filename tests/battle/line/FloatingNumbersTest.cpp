// Floating numbers and words over a busy round: apart from each other, inside the frame, off the plates and clear of
// what the home frame draws over the battle.
#include <gmock/gmock.h>

#include "battle/Battles.h"
#include "battle/line/UILine.h"
#include "battle/stage/Stage.h"
#include "data/tables/SkillTables.h"
#include "engine/scene/Director.h"
#include "home/card/SparMode.h"
#include "screens/DlgManager.h"
#include "screens/routes/home.h"
#include "simulator/SampleBattles.h"
#include "tests/battle/line/FrameCases.h"
#include "tests/support/CopiedFailures.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

constexpr double kFrame = 1.0 / 30;

struct Scene {
    const char* name;
    sim::SampleBattle battle;
};

// The scenes of the battle's pictures; the lone enemy is strong enough to last until an ultimate.
const Scene kScenes[] = {
    {"Normal", {.seed = 3}},
    {"LoneEnemy", {.seed = 6, .defenderPositions = {2}, .defenderLevel = 100}},
    {"FiveAgainstFive", {.seed = 8, .defenderPositions = {1, 3, 5, 7, 9}}},
    {"Crowded", {.seed = 3, .attackerPositions = {2, 5, 7, 8, 9}, .defenderPositions = {2, 4, 5, 6, 8}}},
};

/// What each float that shows covers.
std::vector<std::pair<const Node*, Rect>> floatsOn(const Node& layer) {
    std::vector<std::pair<const Node*, Rect>> floats;
    for (const Node* node : layer.children()) {
        if (node->name() != "Float" || !node->isVisible() || node->children().empty()) continue;
        Rect box = node->children().front()->worldBounds();
        for (const Node* part : node->children()) box = box.united(part->worldBounds());
        floats.emplace_back(node, box);
    }
    return floats;
}

std::string describe(const Rect& box) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", box.x, box.y, box.width, box.height);
}

/// The faults of one kind: in how many frames, and the first of them.
struct Faults {
    int frames = 0;
    std::string first;

    void add(bool inThisFrame, const std::function<std::string()>& what) {
        if (!inThisFrame) return;
        if (frames++ == 0) first = what();
    }
};

/// Each scene on a copy of one client logged in for the frame's size.
class FloatingNumbers : public testing::TestWithParam<Size> {
protected:
    FloatingNumbers() { g_closeDlgWithName(route::UICity); }
    void watch(const Scene& scene);

    test::StartedClient client = test::veteranLoggedInOn(GetParam()).begin();
    Driver& driver = *client;
};

TEST_P(FloatingNumbers, KeepApartInTheFrameOffThePlatesAndClearOfTheHomeFrame) {
    for (const Scene& scene : kScenes) {
        SCOPED_TRACE(scene.name);
        test::failForEach(driver.inCopy([&](Driver&, const std::function<void(std::string)>& report) {
            const test::CopiedFailures copied(report);
            watch(scene);
        }));
    }
}

void FloatingNumbers::watch(const Scene& scene) {
    playBattle(std::make_shared<SparMode>(), {getBattleData(sim::sampleBattle(scene.battle))});
    const auto screen = UILine::of(FightType::Spar);
    ASSERT_TRUE(screen);
    Stage& stage = screen->stage();
    driver.waitFor("playback", [&stage] { return stage.isPlaying(); });
    const Node& layer = static_cast<UnitHost&>(stage).floatLayer();
    const Size size = Director::current().visibleSize();
    const Rect frame{0, 0, size.width, size.height};
    // What the home frame draws over the battle, and the round counter, which a float would make unreadable. The
    // floating chat button stands wherever the player puts it.
    std::vector<std::pair<std::string, Rect>> over;
    for (const char* path : {"UIMainHomeTitle/Panel_title"}) {
        if (driver.isShown(path)) over.emplace_back(path, driver.find(path)->worldBounds());
    }
    ASSERT_FALSE(over.empty());
    const Node& counter = screen->get("Image_round");
    ASSERT_TRUE(counter.isShown());
    over.emplace_back("the round counter", counter.worldBounds());

    // From the first blow to the end of the first ultimate, with its darkening, its zoom and the shakes of its blows.
    const auto ultimate = [&stage] {
        const auto& cursor = stage.cursor();
        const auto performance = g_tab<TAB_EffectPerfor>(cursor ? cursor->action().performanceId() : 0);
        return performance && performance->Camera != CameraMove::None;
    };
    Faults meeting, outside, onPlates, underTheHome;
    size_t seen = 0;
    bool ultimateBegan = false;
    for (int frameIndex = 0; frameIndex < 20'000 && stage.isPlaying(); ++frameIndex) {
        driver.step(kFrame);
        if (ultimate()) {
            ultimateBegan = true;
        } else if (ultimateBegan) {
            break;
        }
        const auto floats = floatsOn(layer);
        seen = std::max(seen, floats.size());
        const double time = frameIndex * kFrame;
        std::vector<std::pair<int, Rect>> plates;
        for (int position = 1; position <= kFieldPositions; ++position) {
            const auto hero = stage.heroAt(position);
            if (!hero || !hero->isAlive() || !hero->get("Panel_title").isVisible()) continue;
            // A unit that has stepped out of its place has no plate at rest.
            if (stage.field().slot(position).position() != stage.field().home(position)) continue;
            Rect plate = hero->get("Panel_title").worldBounds();
            for (const Node* icon : hero->get("ListView_buff").children()) plate = plate.united(icon->worldBounds());
            plates.emplace_back(position, plate);
        }
        for (size_t i = 0; i < floats.size(); ++i) {
            const Rect& box = floats[i].second;
            for (size_t j = i + 1; j < floats.size(); ++j) {
                meeting.add(box.intersects(floats[j].second), [&] {
                    return fmt::format("at {:.2f} s: {} and {}", time, describe(box), describe(floats[j].second));
                });
            }
            outside.add(!frame.contains(box.origin()) || !frame.contains({box.right(), box.top()}),
                        [&] { return fmt::format("at {:.2f} s: {}", time, describe(box)); });
            for (const auto& [position, plate] : plates) {
                onPlates.add(box.intersects(plate), [&] {
                    return fmt::format("at {:.2f} s: {} on {}'s plate {}", time, describe(box), position,
                                       describe(plate));
                });
            }
            for (const auto& [path, piece] : over) {
                underTheHome.add(box.intersects(piece),
                                 [&] { return fmt::format("at {:.2f} s: {} under {}", time, describe(box), path); });
            }
        }
    }
    ASSERT_TRUE(ultimateBegan) << "no ultimate in the record";
    EXPECT_GE(seen, 2u) << "no two floats at once";
    EXPECT_EQ(meeting.frames, 0) << "floats meet, first " << meeting.first;
    EXPECT_EQ(outside.frames, 0) << "floats leave the frame, first " << outside.first;
    EXPECT_EQ(onPlates.frames, 0) << "floats cover plates, first " << onPlates.first;
    EXPECT_EQ(underTheHome.frames, 0) << "floats under the home frame or on the round counter, first "
                                      << underTheHome.first;
}

INSTANTIATE_TEST_SUITE_P(Battles, FloatingNumbers, testing::ValuesIn(test::kPlayersFrames),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace tarn

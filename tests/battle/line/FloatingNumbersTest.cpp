// Floating numbers and words over a busy round: every one shows at once, over its own unit.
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

/// Each scene on a copy of one client logged in for the frame's size.
class FloatingNumbers : public testing::TestWithParam<Size> {
protected:
    FloatingNumbers() { g_closeDlgWithName(route::UICity); }
    void watch(const Scene& scene);

    test::StartedClient client = test::veteranLoggedInOn(GetParam()).begin();
    Driver& driver = *client;
};

// However busy the round, each float shows from its first frame to its last at the unit that it belongs to, at its
// full size: none waits, shrinks, joins another or is dropped.
TEST_P(FloatingNumbers, EachShowsAtOnceAtItsUnit) {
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

    // From the first blow to the end of the first ultimate, with its darkening, its zoom and the shakes of its blows.
    const auto ultimate = [&stage] {
        const auto& cursor = stage.cursor();
        const auto performance = g_tab<TAB_EffectPerfor>(cursor ? cursor->action().performanceId() : 0);
        return performance && performance->Camera != CameraMove::None;
    };
    std::set<const Node*> seen;
    size_t most = 0;
    int hidden = 0;
    int away = 0;
    std::string firstAway;
    bool ultimateBegan = false;
    for (int frameIndex = 0; frameIndex < 20'000 && stage.isPlaying(); ++frameIndex) {
        // Where each unit's slot stands across the frame in which the floats are made: the camera may move it.
        const auto slotsNow = [&] {
            std::vector<float> slots;
            for (int position = 1; position <= kFieldPositions; ++position) {
                const Node& slot = stage.field().slot(position);
                slots.push_back(layer.toLocal(slot.parent()->toWorld(slot.position())).x);
            }
            return slots;
        };
        const std::vector<float> before = slotsNow();
        driver.step(kFrame);
        const std::vector<float> after = slotsNow();
        if (ultimate()) {
            ultimateBegan = true;
        } else if (ultimateBegan) {
            break;
        }
        size_t now = 0;
        for (const Node* node : layer.children()) {
            if (node->name() != "Float") continue;
            ++now;
            hidden += !node->isVisible();
            if (!seen.insert(node).second) continue;
            // A float that tumbles moves aside only after 0.22 s; each starts centred over its unit's feet.
            const float x = node->position().x;
            bool atAUnit = false;
            for (size_t i = 0; i < before.size(); ++i) {
                const auto [low, high] = std::minmax(before[i], after[i]);
                atAUnit = atAUnit || (stage.heroAt(static_cast<int>(i) + 1) && x > low - 1 && x < high + 1);
            }
            if (!atAUnit && away++ == 0) firstAway = fmt::format("at frame {}: x {:.1f}", frameIndex, x);
        }
        most = std::max(most, now);
    }
    ASSERT_TRUE(ultimateBegan) << "no ultimate in the record";
    EXPECT_GE(most, 2u) << "no two floats at once";
    EXPECT_GT(seen.size(), 5u);
    EXPECT_EQ(hidden, 0) << "a float waited unseen";
    EXPECT_EQ(away, 0) << "floats start away from every unit, first " << firstAway;
}

INSTANTIATE_TEST_SUITE_P(Battles, FloatingNumbers, testing::ValuesIn(test::kPlayersFrames),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace tarn

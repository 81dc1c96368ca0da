#include <gtest/gtest.h>

#include "base/Strings.h"
#include "battle/stage/Stage.h"
#include "engine/render/Textures.h"
#include "screens/DlgManager.h"
#include "screens/routes/battle.h"
#include "simulator/SampleBattles.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Reopener.h"

namespace tarn {
namespace {

/// A leak shows in the first round; more of them show what grows only now and then, so TARN_SOAK=1 asks
/// for many.
const bool kSoaking = std::getenv("TARN_SOAK") != nullptr;
const int kRounds = kSoaking ? 200 : 4;
const int kBattles = kSoaking ? 50 : 1;
/// Long enough for every delayed call and every touch effect to end.
constexpr double kSettleSeconds = 6;

void freeze(Node& node) {
    node.setPaused(true);
    for (Node* child : node.children()) freeze(*child);
}

struct Census {
    int nodes = Node::liveCount();
    int textures = Texture::liveCount();
};

Census takeCensus(Driver& driver) {
    Textures::current().requestSweep();
    driver.step();
    return {};
}

Census afterRounds(int rounds, Reopener& screen, Driver& driver) {
    for (int round = 0; round < rounds; ++round) {
        screen.open();
        driver.step();
        screen.close();
        driver.step();
    }
    driver.wait(kSettleSeconds, 1);
    screen.close();  // what has opened meanwhile, such as the result of a battle that was left
    driver.step();
    return takeCensus(driver);
}

std::vector<const GalleryEntry*> oneOfEachScreen() {
    std::vector<const GalleryEntry*> entries = GalleryEntry::ofEveryScreen();
    const auto sameScreen = [](const auto* a, const auto* b) { return a->className() == b->className(); };
    entries.erase(std::unique(entries.begin(), entries.end(), sameScreen), entries.end());
    return entries;
}

class Memory : public testing::TestWithParam<const GalleryEntry*> {};

TEST_P(Memory, OpeningAndClosingLeavesNoNodeAndNoTextureBehind) {
    const auto driver = GetParam()->stage();
    Reopener screen(GetParam()->className());
    screen.close();
    // What the screens below make and drop by themselves is not this one's.
    for (UIBase* other : g_manager().screens()) freeze(*other);

    const Census before = afterRounds(1, screen, *driver);
    const Census after = afterRounds(kRounds, screen, *driver);
    EXPECT_LE(after.nodes, before.nodes);
    EXPECT_LE(after.textures, before.textures);
}

INSTANTIATE_TEST_SUITE_P(Gallery, Memory, testing::ValuesIn(oneOfEachScreen()),
                         [](const auto& test) { return replaceAll(test.param->name, ".", "_"); });

TEST(BattleMemory, WholeBattlesLeaveNoNodeAndNoTextureBehind) {
    Driver driver({.withServer = false});
    const BattleRecordPtr record = getBattleData(sim::sampleBattle({.unitsPerSide = 3}));
    const auto afterBattle = [&] {
        g_openDlgWithName(route::UIFight, {record}, Layer::_view);
        driver.waitFor(
            "the battle's end", [] { return !isScreenOpen(route::UIFight); }, 600, 0.25);
        g_manager().cleanAll();
        driver.wait(kSettleSeconds, 1);
        return takeCensus(driver);
    };
    const Census before = afterBattle();
    Census after;
    for (int battle = 0; battle < kBattles; ++battle) after = afterBattle();
    EXPECT_EQ(after.nodes, before.nodes);
    EXPECT_EQ(after.textures, before.textures);
}

}  // namespace
}  // namespace tarn

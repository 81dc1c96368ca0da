#include <gtest/gtest.h>

#include "base/Strings.h"
#include "battle/stage/Stage.h"
#include "engine/render/Textures.h"
#include "engine/scene/Director.h"
#include "screens/DlgManager.h"
#include "screens/routes/battle.h"
#include "simulator/SampleBattles.h"
#include "tests/support/CopiedFailures.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Reopener.h"
#include "tools/gallery/Stage.h"

namespace tarn {

void PrintTo(const GalleryRun& run, std::ostream* out) {
    *out << run.name;
}

namespace {

/// A leak shows in the first round; more of them show what grows only now and then, so TARN_SOAK=1 asks
/// for many.
const bool kSoaking = std::getenv("TARN_SOAK") != nullptr;
const int kRounds = kSoaking ? 200 : 4;
const int kBattles = kSoaking ? 50 : 1;
/// Long enough for every delayed call and every touch effect to end.
constexpr double kSettleSeconds = 6;

/// Pauses a node and all that it holds for as long as it lives. Nothing in the game pauses a node, so the nodes go on
/// unpaused.
class Frozen {
public:
    explicit Frozen(const std::vector<UIBase*>& screens) {
        for (UIBase* screen : screens) freeze(*screen);
    }
    ~Frozen() {
        for (const Handle<Node>& node : m_frozen) {
            if (node) node->setPaused(false);
        }
    }
    Frozen(const Frozen&) = delete;
    Frozen& operator=(const Frozen&) = delete;

private:
    void freeze(Node& node) {
        m_frozen.emplace_back(node);
        node.setPaused(true);
        for (Node* child : node.children()) freeze(*child);
    }

    std::vector<Handle<Node>> m_frozen;
};

struct Census {
    int nodes = Node::liveCount();
    int textures = Texture::liveCount();
};

Census takeCensus(Driver& driver) {
    while (Director::current().isCollecting()) driver.step();  // a long list is destroyed over several frames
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

/// One entry of each screen, in the runs that the gallery's checks play, so that the entries of a run begin from one
/// client.
std::vector<GalleryRun> oneOfEachScreen() {
    std::vector<const GalleryEntry*> entries = GalleryEntry::ofEveryScreen();
    const auto sameScreen = [](const auto* a, const auto* b) { return a->className() == b->className(); };
    entries.erase(std::unique(entries.begin(), entries.end(), sameScreen), entries.end());
    return galleryRuns(entries);
}

class Memory : public testing::TestWithParam<GalleryRun> {};

// Each entry of the run is counted on its own: what lives after its screen has opened and closed once, against what
// lives after it has done so several times more.
TEST_P(Memory, OpeningAndClosingLeavesNoNodeAndNoTextureBehind) {
    GalleryStage stage;
    for (const GalleryEntry* entry : GetParam().entries) {
        SCOPED_TRACE(entry->name);
        test::failForEach(stage.play(*entry, [&](Driver& driver, const GalleryStage::Report& report) {
            const test::CopiedFailures copied(report);
            Reopener screen(entry->className());
            screen.close();
            // What the screens below make and drop by themselves is not this one's.
            const Frozen others(g_manager().screens());

            const Census before = afterRounds(1, screen, driver);
            const Census after = afterRounds(kRounds, screen, driver);
            EXPECT_LE(after.nodes, before.nodes);
            EXPECT_LE(after.textures, before.textures);
        }));
    }
}

// The entries register themselves before main(), and this list is read inside it.
INSTANTIATE_TEST_SUITE_P(Gallery, Memory, testing::ValuesIn(oneOfEachScreen()),
                         [](const auto& test) { return test.param.name; });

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

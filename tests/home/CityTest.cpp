/*
 * Drives the town screen through the client: panning its layers, opening buildings, the locks and
 * doors that depend on level, the trial notice, the number of draw calls, and the placing of
 * buttons over name plates. Positions are read from the x of the first layer, which starts at -450
 * in the tests that check it. Most tests use a fixture's driver, while the two on screen sizes
 * start a client of their own for each frame. Those sizes matter because the visible area changes
 * with the frame, and the last test combines the pan with a check of every building's plate.
 */
#include "cache/HeroCache.h"
#include "cache/TrialSkillChoice.h"
#include "data/tables/UnlockTables.h"
#include "engine/render/DrawList.h"
#include "engine/widgets/Button.h"
#include "proto/hearten.pb.h"
#include "screens/routes/adventure.h"
#include "screens/routes/framework.h"
#include "screens/routes/home.h"
#include "screens/routes/idle.h"
#include "screens/routes/summon.h"
#include "tests/home/Home.h"
#include "widgets/HomeSignals.h"

namespace tarn::test {
namespace {
using testing::HasSubstr;

constexpr Vec2 kSky{300, 1170};

// The layers move at different rates, so the number matters: layer 1 follows the finger one to
// one, and layer 3 moves by 0.63 of that.
float layerX(const Driver& driver, int layer) {
    return driver.find(fmt::format("Panel_layer_{}", layer))->position().x;
}

// Closes the screen and opens a new one, to tell what outlives the screen from what belongs to it.
void reopenCity() {
    g_closeDlgWithName(route::UICity);
    g_openDlgWithName(route::UICity, {}, Layer::_view);
}

TEST_F(Home, TheCityFollowsADragGlidesOnAndBouncesOffItsEdge) {
    // The points are offsets from the start of the touch. Nine units sideways are too few for a
    // drag, and the 40 upwards do not count.
    touch(kSky, {{9, 40}});
    lift();
    EXPECT_EQ(layerX(driver, 1), -450);

    touch(kSky, {{-6, 0}, {-12, 0}, {-50, 0}});
    // The last offset counts in full once the drag has begun: -450 - 50 = -500. Lifting lets the
    // town glide 30 further, to -530.
    EXPECT_EQ(layerX(driver, 1), -500);
    lift();
    EXPECT_NEAR(layerX(driver, 1), -530, 0.01);
    EXPECT_NEAR(layerX(driver, 3), -530 * 0.63, 0.01);

    // From -530, an offset of 560 would lead to 30, past the edge at 0. The town bounces to -30
    // with the finger still down, and the later offset of 100 no longer moves it.
    touch({80, kSky.y}, {{560, 0}, {570, 0}, {100, 0}});
    driver.wait(0.5, 0.1);
    EXPECT_NEAR(layerX(driver, 1), -30, 0.01);
    lift();
    EXPECT_NEAR(layerX(driver, 1), 0, 0.01);

    // Twenty units from 0 go past the edge at once, so this touch does nothing but bounce.
    touch(kSky, {{20, 0}});
    lift();
    EXPECT_NEAR(layerX(driver, 1), -30, 0.01) << "a touch that only bounces does not glide back";

    // With another dialog open, the same kind of drag leaves the town where it was.
    g_openDlgWithName(route::UIGuildTask);
    touch(kSky, {{-100, 0}});
    lift();
    EXPECT_NEAR(layerX(driver, 1), -30, 0.01);
}

TEST_F(Home, ABuildingOpensOnATapButNotOnADragOrWhileLocked) {
    // Each move is 9 units. Together they make 27, yet this is still a tap, so the limit applies
    // to a single move and not to the sum.
    touch(middleOf("Button_call"), {{9, 0}, {18, 0}, {27, 0}});
    lift();
    EXPECT_TRUE(isScreenOpen(route::UICall));
    EXPECT_EQ(layerX(driver, 1), -450);
    g_closeDlgWithName(route::UICall);

    // A first move of 10 is enough for a drag: the town goes to -450 + 14 = -436, and lifting no
    // longer opens the building. The button must also return from its pressed size.
    touch(middleOf("Button_call"), {{10, 0}, {14, 0}});
    EXPECT_EQ(layerX(driver, 1), -436);
    lift();
    EXPECT_FALSE(isScreenOpen(route::UICall));
    EXPECT_EQ(driver.find("Button_call")->scale(), (Vec2{1, 1}));

    EXPECT_FALSE(driver.isShown("Image_call/Image_lock"));
    EXPECT_TRUE(isRedDotShown(*driver.find("Button_call")));
    EXPECT_EQ(driver.text("Image_arena/Text_openlv"), opensAt(8));
    EXPECT_FALSE(isRedDotShown(*driver.find("Button_arena")));
    // A locked building answers with the same line that its plate shows, and opens nothing.
    driver.tap("Button_arena");
    EXPECT_THAT(driver.toasts(), ElementsAre(opensAt(8)));
}

TEST_F(Home, LevelsAndCompanionsBringNewDoors) {
    EXPECT_FALSE(driver.isShown("Button_action"));
    set("lv", 32);
    HomeSignals::current().levelChanged.emit();
    // The rise may bring up its own dialog, which would lie over the buttons tapped next.
    if (isScreenOpen(route::UILevelUp)) g_closeDlgWithName(route::UILevelUp);
    driver.step();
    EXPECT_FALSE(driver.isShown("Image_arena/Image_lock"));
    EXPECT_FALSE(driver.isShown("Button_UIMail"));
    driver.tap("Button_action");
    reopenCity();
    driver.wait(0.3, 0.1);
    EXPECT_TRUE(driver.isShown("Button_UIMail")) << "the side list stays expanded";

    // The refusal tapped for below depends on having fewer than five heroes, so this is checked
    // first.
    ASSERT_LT(HeroCache::heroInfo().size(), 5u);
    driver.tap("Button_resonance");
    EXPECT_THAT(driver.toasts(), Contains(g_getStrById(TextId{1635})));

    EXPECT_FALSE(driver.isShown("Button_trial"));
    // The door appears with the message itself; the city is not opened again.
    receive<hearten::MSG_HEARTEN_LIST_RESP>("hearten { configid: 101 lv: 1 skilllv: 1 }");
    EXPECT_TRUE(driver.isShown("Button_trial"));
}

TEST_F(Home, APendingTrialSkillIsChosenWhenItsCountdownEnds) {
    TrialSkillChoice::setSkillChoicePending(true);
    reopenCity();
    driver.tap("Button_notice");
    EXPECT_TRUE(isScreenOpen(route::UIAdventureTrialSelect));
    g_closeDlgWithName(route::UIAdventureTrialSelect);
    driver.sent();
    // After the choice has been opened and closed by hand, 70 seconds pass without a trial
    // request.
    driver.wait(70, 2);
    EXPECT_THAT(driver.sent(), Not(Contains(HasSubstr("INFINITETRIAL"))));

    reopenCity();
    driver.wait(40, 2);
    reopenCity();
    // A step of no time refreshes the text without using up the countdown. Opening the city again
    // has not restarted it: 20 seconds are left, so the 30 waited below go past its end.
    driver.step(0);
    EXPECT_EQ(driver.text("Text_notice"), formatText(g_getStrById(TextId{619}), 20));

    // Both requests are refused, which shows that the pending mark and the notice go away even
    // without a success.
    driver.server().command("refuse INFINITETRIAL_CHOSESKILL_REQ 1");
    driver.server().command("refuse INFINITETRIAL_CHALLENGE_REQ 1");
    driver.sent();
    driver.wait(30, 2);
    std::vector<std::string> sent = driver.sent();
    // Keeps only the trial's requests, so that the exact order of the two can be checked whatever
    // else was sent.
    std::erase_if(sent, [](const std::string& name) { return name.find("INFINITETRIAL") == std::string::npos; });
    EXPECT_THAT(sent, ElementsAre(HasSubstr("CHOSESKILL_REQ"), HasSubstr("CHALLENGE_REQ")));
    EXPECT_FALSE(TrialSkillChoice::isSkillChoicePending());
    EXPECT_FALSE(driver.isShown("Image_notice"));
}

TEST_F(VeteranHome, TheCityWithItsFrameTakesAtMostFortyDrawCalls) {
    driver.tap("Button_action");
    TrialSkillChoice::startSkillNotice();
    size_t most = 0;
    // Each drag is centred on x = 360: a way of 500 runs from 110 to 610. The largest count over
    // the positions is kept, as a single view could miss the dearest one.
    for (const float way : {0.f, 500.f, -500.f, -500.f}) {
        touch({360 - way / 2, 1175}, {{way, 0}});
        lift();
        most = std::max(most, driver.drawList().batches().size());
    }
    EXPECT_NEAR(layerX(driver, 1), -900, 0.01);
    // An empty draw list would satisfy the upper limit too.
    EXPECT_GT(most, 0u);
    EXPECT_LE(most, 40u);
}

TEST(City, FillsATallScreen) {
    Driver driver({.frame = {720, 1560}});
    driver.login();
    driver.wait(0.5, 0.1);
    EXPECT_GE(driver.find("Image_sky")->worldBounds().height, Director::current().visibleSize().height - 0.01f);
}

// A node is drawn only if it and all its ancestors are visible and not fully transparent, hence
// the walk up to the root. The cast only serves the handle's type; nothing is changed.
bool isDrawn(const Node& node) {
    for (Handle<Node> each{const_cast<Node&>(node)}; each; each = each->parent()) {
        if (!each->isVisible() || each->opacity() == 0) return false;
    }
    return true;
}

// Gathers the outermost buttons: it does not look inside a button it has found, and it skips whole
// branches that are not drawn.
void collectButtons(const Node& under, std::vector<const Node*>& found) {
    for (const Node* child : under.children()) {
        if (!isDrawn(*child)) continue;
        if (dynamic_cast<const Button*>(child)) {
            found.push_back(child);
        } else {
            collectButtons(*child, found);
        }
    }
}

/// What stands over the town: the city's own columns and toggle, and the activity bar's buttons where a touch
/// reaches them (a scrolled grid clips the rest).
std::vector<const Node*> doorsOverTheCity(const Driver& driver) {
    std::vector<const Node*> doors;
    collectButtons(*driver.find("UICity/Panel_side"), doors);
    doors.push_back(&*driver.find("UICity/Button_action"));
    std::vector<const Node*> bar;
    collectButtons(*driver.find("UICityActivity/Panel_root"), bar);
    for (const Node* button : bar) {
        // Being drawn is not enough for a button in a scrolled grid, so its centre must also take
        // a touch.
        if (Director::current().input().reaches(*button, button->worldBounds().center())) doors.push_back(button);
    }
    return doors;
}

// At every size, wherever the town is panned, no door of the city or of the activity bar stands over a building's
// name plate or the line of its opening level.
TEST(City, NoDoorHidesABuildingsPlateAtAnySize) {
    for (const Size frame : {Size{720, 1280}, Size{720, 1560}, Size{1080, 1920}}) {
        Driver driver({.profile = "veteran", .frame = frame});
        driver.login();
        driver.wait(0.5, 0.1);
        // The button toggles the list, so it is tapped only when the list is closed; otherwise the
        // columns would be hidden and left unchecked.
        if (!driver.isShown("UICity/ListView_side_1")) driver.tap("UICity/Button_action");
        driver.wait(0.5, 0.1);
        const Size visible = Director::current().visibleSize();
        const float y = visible.height * 0.5f;
        // From the west end of the town to its east end, a little at a time.
        driver.dragBetween({visible.width * 0.2f, y}, {visible.width * 0.8f, y});
        driver.dragBetween({visible.width * 0.2f, y}, {visible.width * 0.8f, y});
        for (int step = 0; step < 12; ++step) {
            driver.dragBetween({visible.width * 0.6f, y}, {visible.width * 0.4f, y});
            driver.wait(1, 0.1);
            // Collected again after each pan, since which buttons can be reached may change.
            const std::vector<const Node*> doors = doorsOverTheCity(driver);
            // Without enough doors, the loops below would pass with nothing compared.
            ASSERT_GE(doors.size(), 6u);
            for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
                if (row.Type != ButtonPlace::Building) continue;
                const Handle<Node> plate = driver.find(fmt::format("UICity/Image_{}", row.s_ImageName));
                // A plate that is not drawn cannot be covered.
                if (!isDrawn(*plate)) continue;
                Rect bounds = plate->worldBounds();
                // The opening level may stick out beyond the plate, so the area grows to hold
                // both, but only while that line is shown.
                if (const Handle<Node> level = plate->find("Text_openlv"); level && isDrawn(*level))
                    bounds = bounds.united(level->worldBounds());
                for (const Node* door : doors) {
                    EXPECT_FALSE(door->worldBounds().intersects(bounds))
                        << frame.width << "x" << frame.height << ", panned " << layerX(driver, 1) << ": "
                        << door->name() << " over the plate of " << row.s_ImageName;
                }
            }
        }
        EXPECT_LT(layerX(driver, 1), -850) << "the sweep reaches the town's east end";
    }
}

}  // namespace
}  // namespace tarn::test

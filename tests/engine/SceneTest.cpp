/*
 * Runs the scene engine through whole frames and checks what can be seen from outside: node
 * lifetime, handles, lookup, transforms, actions, timers and touches, with separate checks of
 * easing curves and viewport fitting. Most tests build a small tree under the fixture's scene,
 * advance it with `step()` or `wait()`, then compare positions, counters or the shared `calls`
 * list. Probe nodes and callbacks append to that list, so its order shows the order in which the
 * engine called them. The expected numbers rest on a frame of 0.02 seconds, so `wait(1.02f)`
 * covers 51 frames.
 */
#include "base/Signal.h"
#include "engine/actions/Action.h"
#include "tests/engine/EngineFixture.h"

namespace tarn {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using Calls = std::vector<std::string>;

/// Writes down its hooks and answers touches inside it with `claim`.
class Probe : public Node {
public:
    // `calls` is held by reference, so the vector must outlive the probe. The 100 by 100 size is
    // the area that `onTouchBegan` tests against, and a probe that would ignore touches does not
    // enable them at all.
    Probe(std::string_view name, Calls& calls, TouchClaim claim = TouchClaim::Ignore) : m_calls(calls), m_claim(claim) {
        setName(name);
        setSize({100, 100});
        setTouchEnabled(claim != TouchClaim::Ignore);
    }
    // Optional; runs inside the exit hook, after "exit" is noted, so a test can change the tree in
    // the middle of a removal.
    std::function<void()> whenExiting;
    bool watches = false;

private:
    void note(std::string_view hook) { m_calls.push_back(fmt::format("{} {}", name(), hook)); }
    void onEnter() override { note("enter"); }
    void onExit() override {
        note("exit");
        if (whenExiting) whenExiting();
    }
    void onCleanup() override { note("cleanup"); }
    // The claim holds only inside the probe's own bounds. A beginning touch is not noted, so
    // `calls` shows only how a touch finished.
    TouchClaim onTouchBegan(const Touch& touch) override {
        return containsWorldPoint(touch.location) ? m_claim : TouchClaim::Ignore;
    }
    void onTouchEnded(const Touch&) override { note("ended"); }
    void onTouchCancelled(const Touch&) override { note("cancelled"); }
    bool watchesDescendantTouches() const override { return watches; }

    Calls& m_calls;
    TouchClaim m_claim;
};

struct Scene : test::EngineFixture {
    // Probes still in the scene write their hooks to `calls`, so they are taken out here. The
    // destructor body runs before the members are destroyed, while the base fixture is torn down
    // only after them.
    ~Scene() override { scene().removeAllChildren(); }
    Calls calls;
};

// The button's exit hook removes the screen a second time while the first removal is under way,
// yet each hook must still run exactly once. The handle stays usable until the frame ends; after
// that, using it fails with a message that names the lost node. Only the place of the last cleanup
// is fixed, the parent's after its child's.
TEST_F(Scene, HooksRunInOrderAndNodesLastUntilTheFrameEnds) {
    const int before = Node::liveCount();
    auto& screen = create<Probe>("screen", calls);
    const Handle<Probe> button = screen.add<Probe>("button", calls);
    scene().addChild(screen);
    button->whenExiting = [&] { screen.removeFromParent(); };
    screen.removeFromParent();
    EXPECT_TRUE(button);
    step();
    EXPECT_EQ(Node::liveCount(), before);
    EXPECT_THAT(test::failureOf([&] { button->setVisible(false); }), HasSubstr("button"));
    EXPECT_THAT(calls, testing::UnorderedElementsAre("screen enter", "button enter", "button exit", "screen exit",
                                                     "button cleanup", "screen cleanup"));
    EXPECT_EQ(calls.back(), "screen cleanup");
}

TEST_F(Scene, AHugeTreeIsDestroyedOverSeveralFramesButItsHandlesEmptyAtOnce) {
    const int before = Node::liveCount();
    // Each row adds two nodes, so with the list and the kept node the tree has 2 * kRows + 2, more
    // than one frame may destroy.
    constexpr size_t kRows = Director::kMostDestroyedAFrame;
    auto& list = scene().add<Node>();
    std::vector<Handle<Node>> cells;
    for (size_t row = 0; row < kRows; ++row) cells.emplace_back(list.add<Node>().add<Node>());
    Node& kept = list.children().front()->add<Node>();
    Owned<Node> elsewhere(kept);  // another owner keeps it past its parent
    list.removeFromParent();
    step();
    // The node held by `elsewhere` accounts for the one; anything above it is still waiting to be
    // destroyed.
    EXPECT_GT(Node::liveCount(), before + 1);
    EXPECT_TRUE(Director::current().isCollecting());
    EXPECT_TRUE(std::ranges::none_of(cells, [](const Handle<Node>& cell) { return bool(cell); }));
    EXPECT_THAT(test::failureOf([&] { cells.back()->setVisible(false); }), HasSubstr("was used after"));
    EXPECT_TRUE(Handle<Node>(kept));

    // What is let go while the tree is still being destroyed is cut off in its turn, though the tree is not walked
    // again: a tree of its own, and the node that the other owner kept.
    auto& later = scene().add<Node>();
    std::vector<Handle<Node>> laterCells;
    for (size_t row = 0; row < kRows; ++row) laterCells.emplace_back(later.add<Node>().add<Node>());
    later.removeFromParent();
    // Taken before the owner lets go, because afterwards the plain reference `kept` may no longer
    // be used to make a handle.
    const Handle<Node> keptHandle(kept);
    elsewhere.reset();
    step();
    ASSERT_TRUE(Director::current().isCollecting());
    EXPECT_TRUE(std::ranges::none_of(laterCells, [](const Handle<Node>& cell) { return bool(cell); }));
    EXPECT_FALSE(keptHandle);

    // Both trees together hold 4 * kRows + 3 nodes, so at kRows a frame these five frames and the
    // two before them are enough.
    for (int frame = 0; frame < 5; ++frame) step();
    EXPECT_FALSE(Director::current().isCollecting());
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(Scene, AMissingWidgetNamesItsScreen) {
    Node& screen = scene().add<Node>();
    screen.setName("UIBag");
    // A failed lookup gives an empty result that still remembers the screen and the name asked
    // for, so the error comes at first use and says what was missing.
    const auto missing = screen.find("Button_sell");
    EXPECT_FALSE(missing);
    EXPECT_EQ(test::failureOf([&] { missing->setVisible(true); }), "UIBag: no widget named 'Button_sell'");
}

// A sibling after the button already bears the promised name. The search from the screen must
// still give the button's child, which comes first in tree order, so the promise has to be
// fulfilled during the search instead of being passed over.
TEST_F(Scene, APromisedChildIsMadeWhereItWouldStandWhenFirstLookedFor) {
    Node& screen = scene().add<Node>();
    Node& button = screen.add<Node>();
    screen.add<Node>().setName("Text_btn");
    int made = 0;
    button.promiseChild("Text_btn", [&]() -> Node& {
        ++made;
        Node& label = button.add<Node>();
        label.setName("Text_btn");
        return label;
    });
    // Looking for another name must not fulfil the promise, so the button still has no children.
    EXPECT_FALSE(screen.find("Text_other"));
    EXPECT_TRUE(button.children().empty());
    EXPECT_EQ(&screen.get("Text_btn"), &button.get("Text_btn"));
    EXPECT_TRUE(button.get("Text_btn").parent().is(button));
    EXPECT_EQ(made, 1);
}

// The point lies 50 to the right of the centre. Scaling by -2 makes that 100 to the left, and the
// quarter turn makes it 100 up, so from (200, 300) it lands on (200, 400).
TEST_F(Scene, ConvertsThroughMirroredAndTurnedParents) {
    Node& parent = scene().add<Node>();
    parent.setSize({100, 50});
    parent.setAnchor(kAnchorCenter);
    parent.setPosition({200, 300});
    parent.setScale({-2, 2});
    parent.setRotation(90);
    const Vec2 world = parent.toWorld({100, 25});  // mirrored to the left, then turned clockwise to the top
    EXPECT_NEAR(world.x, 200, 1e-3);
    EXPECT_NEAR(world.y, 400, 1e-3);
    EXPECT_NEAR(parent.toLocal(world).x, 100, 1e-3);
}

// The action removes the screen while the child's own sequence is running. The rest of the
// sequence, the waiting timer and the signal connection kept by the child must then all stay
// silent, so `calls` remains empty.
TEST_F(Scene, ACallbackMayRemoveItsWholeScreen) {
    Signal<> signal;
    Node& screen = scene().add<Node>();
    Node& child = screen.add<Node>();
    child.keep(signal.connect([&] { calls.push_back("signal"); }));
    child.runAction(
        act::sequence(act::call([&] { screen.removeFromParent(); }), act::call([&] { calls.push_back("next"); })));
    child.after(0, [&] { calls.push_back("timer"); });
    step();
    signal.emit();
    EXPECT_THAT(calls, ElementsAre());
}

// At double speed the first frame is worth 0.04 seconds: 0.03 finish the first move and the spare
// 0.01 gives 10 of the second, so x is 40. The spawned move adds 2 to y in the same frame without
// disturbing x.
TEST_F(Scene, SequencesCarrySpareTimeAndMovesAddUp) {
    Node& node = scene().add<Node>();
    node.runAction(act::sequence(act::moveBy(0.03f, {30, 0}), act::moveBy(0.1f, {100, 0})).atSpeed(2));
    node.runAction(act::spawn(act::moveBy(1, {0, 100}), act::fadeOut(0.04f)));
    step();
    EXPECT_NEAR(node.position().x, 40, 1e-3);
    EXPECT_NEAR(node.position().y, 2, 1e-3);
    node.setPaused(true);
    wait(1);
    // The fade was halfway, 0.02 of 0.04 seconds, when the node was paused, and a second of
    // waiting must not carry it further.
    EXPECT_NEAR(node.opacity(), 128, 1);
    node.setPaused(false);
    wait(1);
    EXPECT_NEAR(node.position().x, 130, 1e-3);
    EXPECT_FALSE(node.hasActions());
}

TEST_F(Scene, ANodeThatTurnsForEverKeepsItsAngleWithinATurn) {
    Node& node = scene().add<Node>();
    node.setRotation(30);
    node.runAction(act::rotateBy(0.5f, 360).forever());
    // That makes 120 full turns, or 43200 degrees if they simply added up. The stored angle must
    // stay small and still match the starting 30 degrees, give or take whole turns.
    wait(60);
    EXPECT_LT(std::abs(node.rotation()), 720);
    EXPECT_NEAR(std::remainder(node.rotation() - 30, 360.0f), 0, 1);
}

TEST_F(Scene, AnActionThatRunsForEverKeepsItsRhythmWhereverItStandsUntilStopped) {
    Node& node = scene().add<Node>();
    int alone = 0, inside = 0, faster = 0, stopping = 0;
    const auto rounds = [](int& count, std::function<void()> then = {}) {
        // `count` refers to the caller's variable, which outlives the action, while `then` is
        // copied because the parameter is gone once `rounds` returns.
        return act::sequence(act::delay(0.1f), act::call([&count, then] {
                                 ++count;
                                 if (then) then();
                             }));
    };
    node.runAction(rounds(alone).forever());
    node.runAction(act::sequence(act::delay(0.05f), rounds(inside).forever()));
    node.runAction(rounds(faster).forever().atSpeed(2));
    node.runAction(rounds(stopping,
                          [&] {
                              // Stops the action from within its own callback, so the third round
                              // must be the last.
                              if (stopping == 3) node.stopAction(5);
                          })
                       .forever(),
                   5);
    wait(1.02f);
    EXPECT_EQ(alone, 10);
    // Rounds end at 0.15, 0.25 and so on up to 0.95, since the next would come at 1.05. The 0.05
    // delay ends in the middle of a frame, so its spare time must pass into the repeated part.
    EXPECT_EQ(inside, 9);
    // Double speed turns 1.02 seconds into 2.04, which holds 20 rounds of 0.1.
    EXPECT_EQ(faster, 20);
    EXPECT_EQ(stopping, 3);
    EXPECT_TRUE(node.hasActions());
    EXPECT_FALSE(node.hasAction(5));
}

TEST_F(Scene, AnActionAloneOnItsNodeWaitsForTheFrameAfterItCameAndMakesRoomForOthers) {
    Node& giver = scene().add<Node>();
    Node& taker = scene().add<Node>();
    Node& chain = scene().add<Node>();
    // One and a half frames put the callback in the second step. The giver was added before the
    // taker, so it runs first there.
    giver.runAction(act::sequence(act::delay(kFrame * 1.5f), act::call([&] {
                                      // In the middle of the tick, before the taker's turn.
                                      taker.stopAction(1);
                                      taker.runAction(act::moveBy(1, {50, 0}));
                                  })));
    taker.runAction(act::moveBy(1, {0, 50}), 1);
    // An action that gives its node the next as it ends, as screens chain their effects.
    chain.runAction(act::sequence(act::moveBy(kFrame, {10, 0}), act::call([&] {
                                      chain.runAction(act::moveBy(kFrame * 2, {0, 10}));
                                  })));
    const auto near = [](Vec2 wanted) {
        return testing::AllOf(testing::Field(&Vec2::x, testing::FloatNear(wanted.x, 1e-3f)),
                              testing::Field(&Vec2::y, testing::FloatNear(wanted.y, 1e-3f)));
    };
    step();
    EXPECT_THAT(taker.position(), near({0, 1}));
    EXPECT_THAT(chain.position(), near({10, 0}));
    step();
    EXPECT_THAT(taker.position(), near({0, 1}));  // the old one stopped, the new one waits
    EXPECT_THAT(chain.position(), near({10, 5}));
    taker.runAction(act::moveBy(1, {0, -50}), 2);  // joins it between frames
    step();
    // Both actions advance by a fiftieth of their way: x gains 1 from the new move, and y goes
    // from 1 back to 0.
    EXPECT_THAT(taker.position(), near({1, 0}));
    EXPECT_THAT(chain.position(), near({10, 10}));
    EXPECT_FALSE(chain.hasActions());
    taker.stopAction(2);
    step();
    EXPECT_THAT(taker.position(), near({2, 0}));
    wait(1);
    EXPECT_THAT(taker.position(), near({50, 0}));
    EXPECT_FALSE(taker.hasActions());
    taker.runAction(act::moveBy(kFrame * 2, {0, 10}));
    step();
    step();
    EXPECT_THAT(taker.position(), near({50, 10}));
}

// `fail` raises an error in every round, and 20 messages show that the timer keeps going after
// each one. The second timer with tag 7 takes the place of the first, so no thousands are added.
// An interval shorter than a frame still fires once a frame, hence 51.
TEST_F(Scene, TimersKeepTheirRhythmSurviveErrorsAndReplaceTheirTag) {
    test::ExpectedErrors errors;
    int slow = 0, fast = 0;
    scene().every(0.05f, [&] { fail("round {}", ++slow); });
    scene().every(
        0.001f, [&] { fast += 1000; }, 7);
    scene().every(
        0.001f, [&] { ++fast; }, 7);
    wait(1.02f);
    EXPECT_EQ(errors.messages.size(), 20);
    EXPECT_EQ(fast, 51);
}

TEST_F(Scene, WaitsAddedAroundOthersThatEndOrStopRunInTheOrderTheyWereAdded) {
    Node& node = scene().add<Node>();
    std::vector<int> ran;
    const auto waitFor = [&](float seconds, int number, int tag = Node::kNoTag) {
        node.after(
            seconds, [&ran, number] { ran.push_back(number); }, tag);
    };
    // Waits run when due, and in the order added when due together. Counted from the start, 4 and
    // 5 fall due at 0.4 and so overtake 3, which is due at 0.5; later 7 overtakes 6 in the same
    // way.
    waitFor(0.01f, 1);
    waitFor(0.5f, 2, 9);
    waitFor(0.5f, 3);
    wait(0.1f);          // the first has ended and gone
    node.stopAction(9);  // and the second is stopped, from the middle
    waitFor(0.3f, 4);
    waitFor(0.3f, 5);
    wait(1);
    // With every one gone, the next come in as the first.
    waitFor(0.1f, 6);
    waitFor(0.05f, 7);
    // Nothing bears tag 9 any more, so this must leave 6 and 7 alone.
    node.stopAction(9);
    waitFor(0.2f, 8, 9);
    wait(1);
    EXPECT_THAT(ran, ElementsAre(1, 4, 5, 3, 7, 6, 8));
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutJumps) {
    for (int curve = 0; curve <= static_cast<int>(Ease::BounceInOut); ++curve) {
        for (float t = 0; t < 1; t += 0.001f) {
            // Neighbouring samples are 0.001 apart, so a difference of 0.03 allows even a steep
            // curve but catches a break between its pieces. `BounceInOut` ends the loop, so a
            // curve placed after it in the enum would not be checked.
            ASSERT_NEAR(ease(Ease{curve}, t), ease(Ease{curve}, t + 0.001f), 0.03) << "curve " << curve << " at " << t;
        }
    }
    EXPECT_EQ(easeNamed("backOut"), Ease::BackOut);
    EXPECT_EQ(easeNamed("back"), std::nullopt);
}

// Later siblings lie on top, so the glass is asked first and shares the touch, then the cell
// swallows it. The list hears of it only because it watches its descendants, and the floor never
// does.
TEST_F(Scene, TouchesGoTopDownUntilSwallowedButWatchersStillSeeThem) {
    scene().add<Probe>("floor", calls, TouchClaim::Swallow);
    auto& list = scene().add<Probe>("list", calls, TouchClaim::Swallow);
    list.watches = true;
    list.setClipsChildren(true);
    list.add<Probe>("cell", calls, TouchClaim::Swallow).setPosition({50, 0});
    scene().add<Probe>("glass", calls, TouchClaim::Share);
    // Drops the enter hooks noted while the tree was built.
    calls.clear();

    tap({75, 50});
    tap({125, 50});  // on the cell, but clipped away
    EXPECT_THAT(calls, ElementsAre("glass ended", "cell ended", "list ended"));

    calls.clear();
    input().touchBegan({75, 50});
    // Capturing gives the touch to the list alone: the other holders are told it was cancelled,
    // and only the list sees it end.
    input().capture(list);
    input().touchEnded({75, 50});
    EXPECT_THAT(calls, ElementsAre("glass cancelled", "cell cancelled", "list ended"));
}

TEST(Viewport, FitsTheHeightOrOnTallFramesTheWidth) {
    constexpr Size kDesign{720, 1280};
    // Fitting the height would leave a width of only 1080 / 1.875 = 576, less than the design's
    // 720. The width is fitted instead, at a scale of 1.5, and 2400 / 1.5 gives 1600.
    EXPECT_EQ(Viewport({1080, 2400}, kDesign).visibleSize(), (Size{720, 1600}));
    EXPECT_EQ(Viewport({1080, 2160}, kDesign).visibleSize(), (Size{720, 1440}));
    // Here the height fits at a scale of 1.6, and the wider frame shows 1536 / 1.6 = 960 across.
    EXPECT_EQ(Viewport({1536, 2048}, kDesign).visibleSize(), (Size{960, 1280}));

    Viewport resized({360, 640}, kDesign);
    resized.resize({1000, 640});
    // At a scale of 0.5 the design is 360 pixels wide and centred in 1000, so its left edge, world
    // x 0, is at pixel 320.
    EXPECT_EQ(resized.toWorld({320, 640}), (Vec2{0, 1280}));
}

}  // namespace
}  // namespace tarn

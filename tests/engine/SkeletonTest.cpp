/*
 * Plays small skeleton files, written into the fixture's in-memory assets, and checks the events,
 * completions, poses and pixels that result. A hero file builds on a shared rig and fills in its
 * values, and the callbacks of the hero write names into one list, so that the order of events and
 * completions can be compared as a whole. Steps are often seconds long, since a single frame has
 * to pass through every event on its way. Particles are checked here too, for their count over
 * time.
 */
#include "engine/scene/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/engine/EngineFixture.h"

namespace tarn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The words in braces are filled in from "with", whose values here are defaults that a file built
// on this rig may replace. "skill" takes its movement from "att" but has its own events in place
// of att's. "att" states no duration and ends with its last key, at 1.
constexpr const char* kRig = R"({
  "with": {"figure": "", "reach": 100},  // a comment
  "bones": {"hip": {"pos": [0, 10]}, "body": {"parent": "hip", "picture": "{figure}", "size": [20, 40], "anchor": [0.5, 0]}},
  "animations": {
    "idle": {"loop": true, "duration": 1, "events": "0.5: breath"},
    "att": {"bones": {"hip": {"offset": "0: 0 0, 1: {reach} 0"}}, "events": "0: start, 0.5: hit, 1: back"},
    "skill": {"like": "att", "events": "0.25: cast"},
    "still": {"loop": true}
  }})";

class SkeletonTest : public test::EngineFixture {
protected:
    SkeletonTest() {
        addPicture("res/dot.png", 4, 4, kWhite);
        assets.files["res/rig.skel"] = kRig;
        // With a reach of 200, the hip's offset in "att" is 200 times the seconds played, which
        // the poses below are worked out from.
        assets.files["res/hero.skel"] = R"({"rig": "res/rig.skel", "with": {"figure": "res/dot.png", "reach": 200}})";
    }

    Skeleton& addHero() {
        auto& hero = scene().add<Skeleton>("res/hero.skel");
        // The name arrives as a view, so the list keeps a copy of its own.
        hero.onEvent([this](std::string_view name) { heard.emplace_back(name); });
        hero.onComplete([this](const Skeleton::Completion& done) {
            heard.push_back(fmt::format("{} {}", done.animation, done.looping ? "lap" : "done"));
        });
        return hero;
    }

    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, AHiddenSkeletonReachesEveryEventInOneLongFrameAndHoldsItsLastPose) {
    Skeleton& hero = addHero();
    hero.setVisible(false);
    // The body is 20 by 40 and stands with the middle of its lower edge on the hip at (0, 10),
    // hence -10 to 10 across.
    EXPECT_EQ(hero.poseBounds(), (Rect{-10, 10, 20, 40}));
    hero.play("att");
    step(10);
    step(10);
    EXPECT_THAT(heard, ElementsAre("start", "hit", "back", "att done"));
    // The pose holds the last key: -10 + 200.
    EXPECT_EQ(hero.poseBounds(), (Rect{190, 10, 20, 40}));
    EXPECT_FALSE(hero.isPlaying());
}

TEST_F(SkeletonTest, LoopsAndQueues) {
    Skeleton& hero = addHero();
    // Index 0 is "idle", the first in the file's order and not in the alphabet's.
    hero.playIndex(0);
    step(2.25f);
    // The queue waits for the end of the running lap. At 2.25 the third lap is still short of its
    // event, so one more "breath" and one more lap come before "cast".
    hero.queue("skill");
    hero.queue("still");
    step(5);
    step(5);
    // "still" has no length, yet it laps once a frame instead of looping for ever within one.
    EXPECT_THAT(heard, ElementsAre("breath", "idle lap", "breath", "idle lap", "breath", "idle lap", "cast",
                                   "skill done", "still lap", "still lap"));
    heard.clear();
    // Playing once overrules the loop that the file asks for; otherwise five seconds would bring
    // five laps.
    hero.play("idle", Loop::Once);
    step(5);
    EXPECT_THAT(heard, ElementsAre("breath", "idle done"));
}

TEST_F(SkeletonTest, AnEventMayFreezeItInTheMiddleOfAFrame) {
    Skeleton& hero = addHero();
    // This takes the place of the handler that fills the list. At "hit", half a second in, time
    // stops and the rest of the frame's three seconds is not played.
    hero.onEvent([&](std::string_view name) { hero.setTimeScale(name == "hit" ? 0 : 1); });
    hero.play("att");
    step(3);
    step(3);
    EXPECT_EQ(hero.poseBounds().center().x, 100);
    hero.setTimeScale(2);
    step(0.125f);
    // An eighth of a second at double speed adds 0.25, and 0.75 * 200 = 150.
    EXPECT_EQ(hero.poseBounds().center().x, 150);
}

TEST_F(SkeletonTest, CallbacksMayReplaceTheAnimationRemoveTheNodeOrFail) {
    Skeleton& hero = addHero();
    const Handle<Skeleton> handle = hero;
    hero.play("att");
    hero.queue("idle");
    hero.onEvent([&](std::string_view name) {
        // The running handler replaces itself and then goes on to use what it captured, so it has
        // to stay alive until it returns.
        hero.onEvent([](std::string_view) { fail("broken"); });
        heard.emplace_back(name);
        // Playing drops both the rest of "att" and the queued "idle", so neither is heard of
        // again. The new handler then fails at "cast", and "skill" runs to its end regardless.
        hero.play("skill");
    });
    const test::ExpectedErrors errors;
    step(5);
    step(5);
    EXPECT_THAT(heard, ElementsAre("start", "skill done"));
    EXPECT_THAT(errors.messages, ElementsAre("broken"));

    hero.onEvent([&](std::string_view) { hero.removeFromParent(); });
    hero.play("att");
    step(5);
    EXPECT_EQ(heard.size(), 2u);
    // The handle tells that the node is gone, after which the reference must not be used.
    EXPECT_FALSE(handle);
}

TEST_F(SkeletonTest, CrossFadesFromThePresentPose) {
    Skeleton& hero = addHero();
    hero.setMix("att", "idle", 0.5f);
    hero.play("att");
    step(1);
    hero.play("idle");
    step(0.125f);
    // A quarter of the fade has passed, so the pose is a quarter of the way from 200 to idle's 0.
    EXPECT_EQ(hero.poseBounds().center().x, 150);
    step(0.5f);
    EXPECT_EQ(hero.poseBounds().center().x, 0);
}

TEST_F(SkeletonTest, DrawsCopiesFramesAndAddedLight) {
    addPicture("res/red.png", 20, 20, Color::rgb(0xff0000));
    addPicture("res/blue.png", 20, 20, Color::rgb(0x0000ff));
    // The copies count from 1, so the chips lie at 100 and 200, and their second keys come at 1
    // and 2 seconds.
    assets.files["res/fx.skel"] = R"({
      "bones": {"light": {"picture": "res/dot.png", "size": 20, "pos": [200, 0], "color": "#0f0", "blend": "add", "z": 1},
                "chip": {"count": 2, "frames": ["res/red.png", "res/blue.png"], "pos": "{i*100} 0"}},
      "animations": {"play": {"bones": {"chip": {"frame": "0: 0, {i}: 2"}}}}})";
    auto& effect = scene().add<Skeleton>("res/fx.skel");
    effect.setPosition({0, 100});
    effect.play("play");
    step(0.75f);
    const Bitmap frame = render();
    // After 0.75 seconds chip 1 is at frame 1.5, which shows blue, and chip 2 at 0.75, which still
    // shows red.
    EXPECT_EQ(colorAt(frame, {100, 100}), Color::rgb(0x0000ff));
    // Green light added to the red chip gives yellow. The light is listed first, and its z puts it
    // above the opaque chip.
    EXPECT_EQ(colorAt(frame, {200, 100}), Color::rgb(0xffff00));
}

TEST_F(SkeletonTest, DamagedFilesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"bones\": {", "parse error at line 2"},
        {"[]", "expected an object"},
        {R"({"bone": {}})", "unknown member 'bone'"},
        {R"({"bones": {"a": {"parent": "a"}}})", "bone a: parent: no bone 'a'"},
        {R"({"bones": {"a": {"count": 99999}}})", "out of range"},
        {R"({"animations": {"a": {"bones": {"b": {}}}}})", "animation a: b: no bone 'b'"},
        {R"({"bones": {"b": {}}, "animations": {"a": {"bones": {"b": {"scale": "0: 1 wobble"}}}}})", "'wobble'"},
        {R"({"rig": "res/gone.skel"})", "res/gone.skel: no such file"},
        {R"({"rig": "res/bad.skel"})", "circle"},
    };
    for (const auto& [json, message] : cases) {
        // All cases share one path. A file that failed must not stay in the cache, or the next
        // case would not be read.
        assets.files["res/bad.skel"] = json;
        EXPECT_THAT(test::failureOf([] { create<Skeleton>("res/bad.skel"); }),
                    testing::AllOf(testing::StartsWith("res/bad.skel: "), HasSubstr(message)));
    }
    EXPECT_FALSE(engine.skeletons.isCached("res/bad.skel"));
    EXPECT_EQ(test::failureOf([&] { addHero().play("dance"); }), "res/hero.skel: no animation 'dance'");
    EXPECT_TRUE(engine.skeletons.isCached("res/hero.skel"));
}

TEST_F(SkeletonTest, ParticlesKeepTheirRateAndRunOut) {
    assets.files["res/a.particles"] = R"({"picture": "res/dot.png", "rate": 10, "life": 1, "duration": 2})";
    auto& sparks = scene().add<Particles>("res/a.particles");
    // Ten are born a second and live for one, so ten are alive. The moment lies between two
    // births, so that the length of a frame does not decide the count.
    wait(1.56f);
    EXPECT_EQ(sparks.count(), 10u);
    wait(1);
    // Births stop at 2 seconds, and what was born since about 1.56 remains.
    EXPECT_NEAR(sparks.count(), 5, 1);
    wait(1);
    EXPECT_EQ(sparks.count(), 0u);
}

TEST_F(SkeletonTest, PlayingAllocatesNothing) {
    assets.files["res/a.particles"] = R"({"picture": "res/dot.png", "rate": 20, "speed": [5, 9]})";
    scene().add<Particles>("res/a.particles").setPosition({300, 300});
    Skeleton& hero = addHero();
    int calls = 0;
    // Counting replaces the handler that stores names, which would allocate itself.
    hero.onEvent([&](std::string_view) { ++calls; });
    hero.onComplete([&](const Skeleton::Completion&) { hero.play("att"); });
    hero.play("att");
    // The first rounds may allocate; the count starts once buffers have grown.
    wait(2);
    const test::AllocationCounter allocations;
    wait(3);
    EXPECT_EQ(allocations.count(), 0u);
    // Five rounds of a second with three events each would make 15, which leaves room for a round
    // cut short.
    EXPECT_GE(calls, 12);
}

}  // namespace
}  // namespace tarn

/*
 * Checks how long effects live: when they call back, when they leave the stage and when their
 * pictures leave the texture cache. Effects from GameEffect::createEffect and from g_playUIeffect
 * follow different rules, and several tests set the two side by side. The driver advances time in
 * chosen steps, so the order of events within a few ticks can be seen. The last test covers work
 * spread over frames, which also depends on its node staying on the stage.
 */
#include <gmock/gmock.h>

#include "engine/render/Textures.h"
#include "screens/DlgManager.h"
#include "screens/SpreadWork.h"
#include "screens/effects/GameEffect.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {

constexpr int kSparkle = 23;  // lasts 0.4 seconds

class Effects : public testing::Test {
protected:
    Driver driver{{.withServer = false}};
    // Declared after the driver, and so built after it, because the manager's layers are needed
    // here.
    Node& stage = g_manager().layer(Layer::_window).add<Node>();
};

TEST_F(Effects, EndOnceAndLeaveUnlessKeptOrLooping) {
    const auto outcome = [&](EffectOptions options) {
        // Shared with the callback, because a kept or looping effect outlives this call and may
        // still hold it.
        const auto ends = std::make_shared<int>(0);
        options.onEnd = [ends] { ++*ends; };
        const Handle<Node> effect = GameEffect::createEffect(EffectKind::uieffect, kSparkle, options).addTo(stage);
        // About three times the effect's 0.4 seconds, so a second end would be counted.
        driver.wait(1.3);
        return std::pair(*ends, static_cast<bool>(effect));
    };
    EXPECT_EQ(outcome({}), std::pair(1, false));
    EXPECT_EQ(outcome({.isRemove = false}), std::pair(1, true));
    EXPECT_EQ(outcome({.loop = Loop::Forever}), std::pair(0, true));
}

TEST_F(Effects, AFigureCallsBackInPlaceThenLeavesAndItsPictureGoesAfterTheLastOfSeveral) {
    constexpr std::string_view kPicture = "res/sanim/sanim_0.png";
    constexpr double kTick = 0.01;
    std::vector<bool> attachedAtEnd;
    Handle<Node> first, second;
    const auto make = [&](Handle<Node>& into) {
        // The handle is read when the figure ends, by which time the assignment below has filled
        // it.
        const auto onEnd = [&] { attachedAtEnd.push_back(static_cast<bool>(into->parent())); };
        into = GameEffect::createEffect(EffectKind::sanim, 0, {.animation = "att", .onEnd = onEnd}).addTo(stage);
    };
    make(first);
    driver.step(kTick);
    // Made one tick after the first, so it also ends one tick later, while the first is leaving.
    make(second);
    ASSERT_TRUE(Textures::current().isCached(kPicture));

    driver.waitFor(
        "the first figure's end", [&] { return !attachedAtEnd.empty(); }, 5, kTick);
    EXPECT_EQ(attachedAtEnd, std::vector{true});
    // In the tick of its end the figure is still there, and it leaves in the next one.
    EXPECT_TRUE(first);
    driver.step(kTick);  // the second ends
    EXPECT_FALSE(first);
    EXPECT_EQ(attachedAtEnd, (std::vector{true, true}));
    driver.step(kTick);  // the first one's release would have run by now
    EXPECT_FALSE(second);
    // The second figure used the picture too, so it stays cached for one more tick after that
    // figure has gone.
    EXPECT_TRUE(Textures::current().isCached(kPicture));
    driver.step(kTick);
    EXPECT_FALSE(Textures::current().isCached(kPicture));
}

TEST_F(Effects, AScreensEffectLeavesAndLetsItsPictureGoBeforeItsEndHandlerRuns) {
    constexpr int kBanner = 7;  // with a sheet of its own
    constexpr std::string_view kPicture = "res/uieffect/uieffect_7.png";
    // Stays empty until the handler runs, so it also tells the wait below when to stop.
    std::optional<std::pair<bool, bool>> atEnd;  // attached, picture cached
    Handle<Node> effect;
    const auto onEnd = [&] {
        atEnd.emplace(static_cast<bool>(effect->parent()), Textures::current().isCached(kPicture));
    };
    effect = g_playUIeffect(kBanner, {.animation = "animation_2", .onEnd = onEnd}).addTo(stage);
    // Shows that the picture was loaded, so finding it gone later means that it was released.
    ASSERT_TRUE(Textures::current().isCached(kPicture));
    driver.waitFor(
        "the banner's end", [&] { return atEnd.has_value(); }, 10, 0.01);
    // Unlike the factory's figure above, this effect is already detached and its picture released
    // when the handler runs.
    EXPECT_EQ(atEnd, std::pair(false, false));
}

TEST_F(Effects, ALoopStartedLaterEndsAnEffectOfTheFactoryOnly) {
    const Handle<Skeleton> made = GameEffect::createEffect(EffectKind::uieffect, kSparkle).addTo(stage);
    const Handle<Skeleton> played = g_playUIeffect(kSparkle).addTo(stage);
    // Both were created without a loop. For the factory's effect that choice stands, so it still
    // leaves, while the other one keeps looping.
    made->play("animation", Loop::Forever);
    played->play("animation", Loop::Forever);
    driver.wait(1);
    EXPECT_FALSE(made);
    EXPECT_TRUE(played);
}

TEST_F(Effects, AMissingFileFailsAnEffectButNotThePreload) {
    EXPECT_ANY_THROW(GameEffect::createEffect(EffectKind::sbuff, 1));
    EXPECT_ANY_THROW(g_playUIeffect(0));
    constexpr int64_t kNoSuchShape = 987654;
    // The preload passes over a missing file without throwing and leaves nothing in the cache.
    SkeletonCache::cacheShapes(kNoSuchShape);
    EXPECT_FALSE(SkeletonCache::iscached(kNoSuchShape));

    SkeletonCache::cacheShapes(kSparkle, EffectKind::uieffect);
    EXPECT_TRUE(SkeletonCache::iscached(kSparkle, EffectKind::uieffect));
    // The cache keeps kinds apart: the same number without a kind is a different entry.
    EXPECT_FALSE(SkeletonCache::iscached(kSparkle));
}

TEST_F(Effects, SpreadWorkTakesASliceAFrameAndStopsWithItsNode) {
    std::string log;
    const SpreadWork work{.count = 5,
                          .sliceSize = 2,
                          .onSlice = [&](size_t begin, size_t end) { log += fmt::format("{}-{} ", begin, end); },
                          .onEnd = [&] { log += "end "; }};
    g_loadingFunc(stage, work);
    // The call itself does no work. The first slice comes with the next step.
    EXPECT_EQ(log, "");
    driver.step();
    EXPECT_EQ(log, "0-2 ");
    driver.wait(0.2);
    // Five items in slices of two give 0-2, 2-4 and a short 4-5, and the end follows once. The
    // exchange also empties the log for the second run.
    EXPECT_EQ(std::exchange(log, ""), "0-2 2-4 4-5 end ");

    g_loadingFunc(stage, work);
    driver.step();
    stage.removeFromParent();
    driver.wait(0.2);
    // Removing the node after the first slice drops the remaining slices and the end callback as
    // well.
    EXPECT_EQ(log, "0-2 ");
}

}  // namespace
}  // namespace tarn

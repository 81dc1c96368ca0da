/*
 * Drives a client through the moments around entering the game, and checks what each one switches
 * on: features that open, hero skeletons read ahead, and sparkles on touch. Two tests log in
 * through the driver and compare before with after; the preload test has no server and feeds the
 * list messages in directly.
 */
#include <gmock/gmock.h>

#include "engine/skeleton/Skeletons.h"
#include "proto/hero.pb.h"
#include "proto/lineup.pb.h"
#include "runtime/Config.h"
#include "screens/DlgManager.h"
#include "screens/effects/SkeletonCache.h"
#include "tests/cache/Model.h"
#include "tools/drive/Driver.h"
#include "widgets/FeatureGates.h"

namespace tarn {
namespace {

constexpr int kCity = 1;
constexpr int kGuild = 5;
constexpr int kNoSuchFeature = 9999;

TEST(FeatureGates, OpenWithThePlayersLevelAndSayWhyNot) {
    Driver driver({});
    EXPECT_FALSE(g_checkFuncOpen(kCity));
    driver.login();
    EXPECT_TRUE(g_checkFuncOpen(kCity));
    EXPECT_FALSE(g_checkFuncOpen(kNoSuchFeature));
    // The second argument turns the toast off: the answer is the same, but nothing may be shown.
    // The wait gives a toast time to appear, so that the empty list means something.
    EXPECT_FALSE(g_checkFuncOpen(kGuild, false));
    driver.wait(0.3);
    EXPECT_THAT(driver.toasts(), testing::IsEmpty());

    EXPECT_FALSE(g_checkFuncOpen(kGuild));
    driver.wait(0.3);
    EXPECT_THAT(driver.toasts(), testing::ElementsAre("暂未开启"));

    // The switch opens everything, even an id that was refused above.
    Config::current().NO_OPEN_LEVEL = true;
    EXPECT_TRUE(g_checkFuncOpen(kNoSuchFeature));
}

// Once a run, by whichever list comes first; a lineup list first reads nothing.
TEST(ShapePreload, ReadsTheHeroesBodiesOnTheFirstHeroListUnlessALineupListCameFirst) {
    constexpr std::string_view kHeroes = "hero { id: 1 configid: 11202 star: 2 }";
    const std::string body = effectPath(EffectKind::sbody, 112021);
    for (const bool lineupsFirst : {false, true}) {
        // A new driver for each order, since the preload happens once a run and the first pass
        // would otherwise decide the second.
        Driver driver{{.withServer = false}};
        if (lineupsFirst) test::receive<lineup::MSG_LINEUP_LIST_RESP>();
        test::receive<hero::MSG_HERO_BAG_RESP>(std::string(kHeroes));
        EXPECT_EQ(Skeletons::current().isCached(body), !lineupsFirst) << lineupsFirst;
    }
}

TEST(TouchEffect, SparklesBrieflyOnceTheGameIsEntered) {
    Driver driver({});
    const auto nodesOnTouchLayer = [] { return g_manager().layer(Layer::_touchLayer).children().size(); };
    const size_t atRest = nodesOnTouchLayer();
    driver.tapAt({5, 640});
    // Before the login a touch adds no node to the layer.
    EXPECT_EQ(nodesOnTouchLayer(), atRest);

    driver.login();
    driver.wait(1);
    // The caches' timers live on this layer too, and a login may have made some.
    const size_t inGame = nodesOnTouchLayer();
    driver.tapAt({5, 640});
    // One touch adds one node, which has removed itself a second later.
    EXPECT_EQ(nodesOnTouchLayer(), inGame + 1);
    driver.wait(1);
    EXPECT_EQ(nodesOnTouchLayer(), inGame);
}

}  // namespace
}  // namespace tarn

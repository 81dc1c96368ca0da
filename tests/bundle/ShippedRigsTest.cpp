/*
 * Runs rigFaults on the shipped rigs, where it must find nothing, and then with three broken files
 * written over the runtime's resources, where it must name just the faults planted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ResourceAssets.h"
#include "battle/stage/RigCheck.h"
#include "data/Tables.h"
#include "engine/skeleton/Skeletons.h"
#include "tests/support/TestRuntime.h"

namespace tarn {
namespace {

struct ShippedRigs : testing::Test, test::TestRuntime {
    Tables tables;
    ResourceAssets assets;
    Skeletons skeletons;
};

TEST_F(ShippedRigs, HaveEveryAnimationAndEventThatPlaybackWaitsOn) {
    EXPECT_THAT(rigFaults(), testing::IsEmpty());
}

TEST_F(ShippedRigs, AreFaultedForEachMissingEvent) {
    // The figure is wrong in three ways: 'att' has its back at 0.1, ahead of faqi_1 at 0.2, and is
    // still faulted for 'back'; 'skill' has back but no faqi; and a null 'death' counts as no
    // animation.
    writable.write("res/sanim/sanim_112021.skel", R"({"rig": "res/rigs/figure.skel", "animations": {
        "att": {"events": "0.1: back, 0.2: faqi_1"}, "skill": {"events": "0.5: back"}, "death": null}})");
    writable.write("res/seffect/seffect_2012.skel", R"({"animations": {"animation_0": {"duration": 1}}})");
    writable.write("res/seffect/seffect_2013.skel",
                   R"({"rig": "res/rigs/cast.skel", "animations": {"animation_11": {"events": "0.1: boom"}}})");
    // The order is free but the set is exact, so an additional fault fails too.
    EXPECT_THAT(rigFaults(), testing::UnorderedElementsAre(
                                 "res/sanim/sanim_112021.skel: 'att' needs the event 'back'",
                                 "res/sanim/sanim_112021.skel: 'skill' needs the event 'faqi'",
                                 "res/sanim/sanim_112021.skel: no animation 'death'",
                                 "res/seffect/seffect_2012.skel: 'animation_0' needs the event 'hit'",
                                 "res/seffect/seffect_2013.skel: 'animation_11' needs the event 'qishou'"));
}

}  // namespace
}  // namespace tarn

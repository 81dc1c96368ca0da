// Where a new floating number may start, and how floats move.
#include <gmock/gmock.h>

#include "battle/stage/FloatPaths.h"

namespace tarn {
namespace {

/// A box of 40 by 20 whose corner goes from `from` by `step` each sample, for `samples` samples.
FloatSweep moving(Vec2 from, Vec2 step, size_t samples = 30) {
    // `samples` of 0 gives an empty sweep, a float that is already gone. Otherwise sample i lies
    // at `from` plus i steps: 30 samples from y 500 by 3 end at y 587, with the box's top at 607.
    FloatSweep sweep;
    for (size_t i = 0; i < samples; ++i) {
        const Vec2 at = from + step * static_cast<float>(i);
        sweep.push_back({at.x, at.y, 40, 20});
    }
    return sweep;
}

constexpr Rect kRoom{0, 0, 720, 1280};
constexpr Vec2 kUp{0, 3};

struct PlaceCase {
    const char* what;
    std::vector<FloatSweep> candidates;
    std::vector<FloatSweep> others;
    std::vector<Rect> plates;
    // An index into `candidates`, or empty where none of them is free.
    std::optional<size_t> chosen;
};

TEST(FloatPlaces, TakeTheFirstThatMeetsNothing) {
    const FloatSweep here = moving({100, 500}, kUp);
    // 26 up leaves 6 clear above a box 20 high, and rising together keeps it so. The case that
    // starts at 522 leaves 2, which is too close.
    const FloatSweep stepUp = moving({100, 526}, kUp);
    // Sweeps meet sample by sample, not as whole trails: `here` climbs to 560 at sample 20, but
    // the older float there has ended after 10. Plates stay put, so the one at 560 is hit once the
    // top, 520 + 3 * 14 = 562, has passed it.
    const std::vector<PlaceCase> cases{
        {"alone", {here, stepUp}, {}, {}, 0},
        {"one born at the same place", {here, stepUp}, {here}, {}, 1},
        {"one a step up, rising with it", {here, stepUp}, {stepUp}, {}, 0},
        {"closer than the gap", {here, moving({100, 548}, kUp)}, {moving({100, 522}, kUp)}, {}, 1},
        {"an older one far along its way", {here}, {moving({100, 560}, kUp, 10)}, {}, 0},
        {"one that has gone by then", {here}, {moving({100, 500}, kUp, 0)}, {}, 0},
        {"a plate above", {here, moving({150, 500}, kUp)}, {}, {{90, 560, 50, 20}}, 1},
        {"over the top of the room", {moving({100, 1250}, kUp), here}, {}, {}, 1},
        // They pass through each other between two samples, and stand apart at both.
        {"crossing between samples",
         {moving({0, 500}, {100, 0}, 2), moving({300, 500}, kUp)},
         {moving({100, 500}, {-100, 0}, 2)},
         {},
         1},
        {"nothing fits", {here, moving({100, 500}, kUp, 3)}, {here}, {{0, 0, 720, 490}, {0, 530, 720, 750}}, {}},
        {"the plate rules out the first, another float the second",
         {here, moving({150, 500}, kUp), moving({250, 500}, kUp)},
         {moving({150, 500}, kUp)},
         {{90, 560, 50, 20}},
         2},
    };
    for (const PlaceCase& each : cases) {
        FloatPlaces places(each.candidates, each.plates, kRoom);
        EXPECT_EQ(places.firstClean(each.others), each.chosen) << each.what;
    }
}

TEST(FloatPlaces, ShiftIntoTheRoom) {
    constexpr Rect room{8, 8, 704, 1264};
    EXPECT_EQ(shiftIntoRoom(100, 200, room), 0);
    EXPECT_EQ(shiftIntoRoom(-30, 70, room), 38);
    EXPECT_EQ(shiftIntoRoom(650, 760, room), -48);
    // The span is 1000 wide and the room 704, so no shift fits it in. Its middle, 400, goes to the
    // room's middle, 8 + 352 = 360.
    EXPECT_EQ(shiftIntoRoom(-100, 900, room), 360 - 400);
}

TEST(FloatMotions, PopRiseAndGoWhenTheyShould) {
    // The scales follow from the base: 0.8 * 0.7 = 0.56 at birth, and 0.7 of that, 0.392,
    // afterwards. The -1 picks the side, here towards smaller x.
    const FloatMotion damage = FloatMotion::tumbling(0.8f, -1);
    EXPECT_FLOAT_EQ(damage.scaleAt(0), 0.56f);
    EXPECT_FLOAT_EQ(damage.scaleAt(0.5f), 0.392f);
    EXPECT_NEAR(damage.life(), 0.6, 1e-5);
    EXPECT_EQ(damage.offsetAt(0.2f), Vec2{});
    EXPECT_LT(damage.offsetAt(0.55f).x, -50) << "to its side";
    EXPECT_GT(damage.offsetAt(0.59f).y, 0) << "it goes before it falls under its start";

    const FloatMotion heal = FloatMotion::rising(0.8f);
    EXPECT_FLOAT_EQ(heal.scaleAt(0), 0.48f);
    EXPECT_FLOAT_EQ(heal.scaleAt(0.25f), 0.528f);
    EXPECT_FLOAT_EQ(heal.scaleAt(0.45f), 0.48f);
    EXPECT_NEAR(heal.life(), 0.7, 1e-5);
    // The rise is 150 over 0.88 s, starting at 0.22 s: 150 * 0.44 / 0.88 = 75. Shortening to a
    // quarter scales the distance and leaves the timing, hence 18.75.
    EXPECT_NEAR(heal.offsetAt(0.66f).y, 75, 0.01);
    EXPECT_NEAR(heal.shortened(0.25f).offsetAt(0.66f).y, 18.75, 0.01);
    EXPECT_EQ(heal.opacityAt(0.49f), 255);
    EXPECT_LT(heal.opacityAt(0.69f), 140);

    const FloatMotion word = FloatMotion::word();
    EXPECT_GT(word.scaleAt(0.1f), 1);
    EXPECT_FLOAT_EQ(word.scaleAt(0.5f), 1);
    EXPECT_NEAR(word.offsetAt(1.09f).y, 12, 0.5);
}

}  // namespace
}  // namespace tarn

#include <gmock/gmock.h>

#include "guide/rules/MaskLayout.h"

namespace tarn {
namespace {

constexpr Size kScreen{720, 1280};
constexpr Size kTall{720, 1560};
/// The hint's panels: 320 wide above and below, 300 beside.
constexpr BubbleSizes kSizes{Size{320, 65}, Size{320, 65}, Size{300, 65}, Size{300, 65}};

bool inside(const Rect& area, Size screen) {
    return area.x >= 0 && area.y >= 0 && area.right() <= screen.width && area.top() <= screen.height;
}

bool overlaps(const Rect& a, const Rect& b) {
    return !a.intersection(b).empty();
}

Rect handAt(Vec2 spot, const FingerPlace& finger) {
    return {spot.x + finger.reach.x, spot.y + finger.reach.y, finger.reach.width, finger.reach.height};
}

Rect buttonAt(Vec2 centre, Size size = {120, 60}) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

TEST(MaskLayout, TheFingerTurnsAwayFromTheRightAndTheBottomEdgeAndShowsWhole) {
    struct Case {
        const char* where;
        Vec2 spot;
        Size screen;
        bool fromLeft;
        bool fromAbove;
    };
    for (const Case& entry : {
             Case{"in the middle", {360, 640}, kScreen, false, false},
             Case{"a home bar tab", {360, 65}, kScreen, false, true},
             Case{"a list cell by the right edge", {660, 900}, kScreen, true, false},
             Case{"the map's corner button", {680, 1100}, kTall, true, false},
             Case{"a corner at the bottom right", {690, 40}, kTall, true, true},
             Case{"a back button at the top left", {60, 1220}, kScreen, false, false},
             Case{"a button on the left at the bottom", {60, 60}, kScreen, false, true},
         }) {
        SCOPED_TRACE(entry.where);
        const FingerPlace finger = placeFinger(entry.spot, entry.screen);
        EXPECT_EQ(finger.fromLeft, entry.fromLeft);
        EXPECT_EQ(finger.fromAbove, entry.fromAbove);
        EXPECT_TRUE(inside(handAt(entry.spot, finger), entry.screen));
        // The hand still points at its spot: it starts beside it, not across the screen.
        EXPECT_TRUE(handAt(entry.spot, finger).intersection(buttonAt(entry.spot, {50, 50})).width > 0);
    }
}

TEST(MaskLayout, TheHintStaysOnTheScreenBesideTheTargetAndTheFingerWhereverTheTargetIs) {
    struct Case {
        const char* where;
        Rect target;
        BubbleSide wanted;
        Size screen;
        BubbleSide side;
    };
    for (const Case& entry : {
             Case{"in the middle, above", buttonAt({360, 640}), BubbleSide::Above, kScreen, BubbleSide::Above},
             Case{"in the middle, below", buttonAt({360, 640}), BubbleSide::Below, kScreen, BubbleSide::Below},
             Case{"right of the middle, to the left", buttonAt({500, 640}), BubbleSide::Left, kScreen,
                  BubbleSide::Left},
             Case{"a home bar tab, asked below", buttonAt({360, 65}, {130, 130}), BubbleSide::Below, kScreen,
                  BubbleSide::Above},
             Case{"a button over the home bar, asked below", buttonAt({350, 215}, {260, 90}), BubbleSide::Below, kTall,
                  BubbleSide::Above},
             Case{"a back button at the top, asked above", buttonAt({60, 1220}), BubbleSide::Above, kScreen,
                  BubbleSide::Below},
             Case{"a cell by the right edge, asked to the right", buttonAt({640, 900}, {110, 110}), BubbleSide::Right,
                  kScreen, BubbleSide::Left},
             Case{"a tab by the left edge, asked to the left", buttonAt({50, 700}), BubbleSide::Left, kScreen,
                  BubbleSide::Right},
             Case{"a close button in the top right corner", buttonAt({660, 1020}, {64, 64}), BubbleSide::Above, kScreen,
                  BubbleSide::Above},
             Case{"a wide card across the screen", buttonAt({360, 1000}, {660, 150}), BubbleSide::Below, kScreen,
                  BubbleSide::Below},
         }) {
        SCOPED_TRACE(entry.where);
        const Vec2 spot = entry.target.center();
        const Rect hand = handAt(spot, placeFinger(spot, entry.screen));
        const BubblePlace place = placeBubble(entry.target, hand, entry.wanted, kSizes, entry.screen, {});
        EXPECT_EQ(place.side, entry.side);
        EXPECT_TRUE(inside(place.area, entry.screen));
        EXPECT_FALSE(overlaps(place.area, entry.target));
        EXPECT_FALSE(overlaps(place.area, hand));
        // Kept off the very edge, as a hint that is cut would look.
        EXPECT_GE(place.area.x, 8);
        EXPECT_LE(place.area.right(), entry.screen.width - 8);
    }
}

TEST(MaskLayout, TheHintMovesOffOtherTextsAndWhereAllAreCoveredTakesTheLeast) {
    const Rect target = buttonAt({360, 640});
    const Vec2 spot = target.center();
    const Rect hand = handAt(spot, placeFinger(spot, kScreen));
    const Rect above = placeBubble(target, hand, BubbleSide::Above, kSizes, kScreen, {}).area;

    // A title right above the button: the hint shifts along or goes below, whichever is clean first.
    const Rect title{above.x, above.y, above.width, above.height};
    const BubblePlace moved = placeBubble(target, hand, BubbleSide::Above, kSizes, kScreen, std::array{title});
    EXPECT_FALSE(overlaps(moved.area, title));
    EXPECT_FALSE(overlaps(moved.area, target));

    // Texts on both sides that have room: the hint takes the side where it covers least, a sliver of a line below.
    const Rect wide{0, above.y, kScreen.width, above.height};
    const Rect sliver{0, hand.y - 20, kScreen.width, 4};
    const std::array texts{wide, sliver};
    const BubblePlace least = placeBubble(target, hand, BubbleSide::Above, kSizes, kScreen, texts);
    EXPECT_EQ(least.side, BubbleSide::Below);
    EXPECT_TRUE(inside(least.area, kScreen));
}

TEST(MaskLayout, AHintWithNoRoomOnAnySideIsStillPushedOntoTheScreen) {
    const Size tiny{400, 300};
    const Rect target = buttonAt({200, 150}, {360, 260});
    const BubblePlace place = placeBubble(target, target, BubbleSide::Right, kSizes, tiny, {});
    EXPECT_EQ(place.side, BubbleSide::Right);
    EXPECT_TRUE(inside(place.area, tiny));
    // And a moving target's hint, carried along past an edge, comes back onto it.
    EXPECT_TRUE(inside(keepOnScreen({650, -30, 320, 65}, kScreen), kScreen));
}

}  // namespace
}  // namespace tarn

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

// The hint stands on the side that the row gives, wherever the target is: beside the target and the finger where that
// side has room, else pushed onto the screen.
TEST(MaskLayout, TheHintTakesTheRowsSideAndStaysOnTheScreen) {
    struct Case {
        const char* where;
        Rect target;
        BubbleSide wanted;
        Size screen;
        bool roomy;
    };
    for (const Case& entry : {
             Case{"in the middle, above", buttonAt({360, 640}), BubbleSide::Above, kScreen, true},
             Case{"in the middle, below", buttonAt({360, 640}), BubbleSide::Below, kScreen, true},
             Case{"right of the middle, to the left", buttonAt({500, 640}), BubbleSide::Left, kScreen, true},
             Case{"a close button in the top right corner", buttonAt({660, 1020}, {64, 64}), BubbleSide::Above, kScreen,
                  true},
             Case{"a wide card across the screen", buttonAt({360, 1000}, {660, 150}), BubbleSide::Below, kScreen, true},
             Case{"a home bar tab, asked below", buttonAt({360, 65}, {130, 130}), BubbleSide::Below, kScreen, false},
             Case{"a back button at the top, asked above", buttonAt({60, 1220}), BubbleSide::Above, kScreen, false},
             Case{"a cell by the right edge, asked to the right", buttonAt({640, 900}, {110, 110}), BubbleSide::Right,
                  kScreen, false},
         }) {
        SCOPED_TRACE(entry.where);
        const Vec2 spot = entry.target.center();
        const Rect hand = handAt(spot, placeFinger(spot, entry.screen));
        const BubblePlace place = placeBubble(entry.target, hand, entry.wanted, kSizes, entry.screen, {});
        EXPECT_EQ(place.side, entry.wanted);
        EXPECT_TRUE(inside(place.area, entry.screen));
        if (!entry.roomy) continue;
        EXPECT_FALSE(overlaps(place.area, entry.target));
        EXPECT_FALSE(overlaps(place.area, hand));
        // Kept off the very edge, as a hint that is cut would look.
        EXPECT_GE(place.area.x, 8);
        EXPECT_LE(place.area.right(), entry.screen.width - 8);
    }
}

// Along its side the hint takes the shift that covers the least of the other texts, and never leaves the side.
TEST(MaskLayout, TheHintShiftsAlongItsSideOffOtherTexts) {
    const Rect target = buttonAt({360, 640});
    const Vec2 spot = target.center();
    const Rect hand = handAt(spot, placeFinger(spot, kScreen));
    const Rect above = placeBubble(target, hand, BubbleSide::Above, kSizes, kScreen, {}).area;

    // A title over the right half of where it would stand: it shifts left, flush with the target's right end.
    const Rect title{above.center().x, above.y, above.width / 2, above.height};
    const BubblePlace moved = placeBubble(target, hand, BubbleSide::Above, kSizes, kScreen, std::array{title});
    EXPECT_EQ(moved.side, BubbleSide::Above);
    EXPECT_EQ(moved.area.y, above.y);
    EXPECT_LT(moved.area.x, above.x);
    EXPECT_FALSE(overlaps(moved.area, target));

    // Texts all along that side: it stays there all the same.
    const Rect wide{0, above.y, kScreen.width, above.height};
    EXPECT_EQ(placeBubble(target, hand, BubbleSide::Above, kSizes, kScreen, std::array{wide}).side, BubbleSide::Above);
}

TEST(MaskLayout, AHintWithNoRoomOnItsSideIsStillPushedOntoTheScreen) {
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

// Where the mask puts its finger and its hint around what the player is to touch: both wholly on the screen, the
// hint on the row's side of the target and the finger, and over as little of the other texts as that side allows.
#pragma once

#include <array>
#include <span>

#include "data/tables/GuideTables.h"
#include "engine/Geometry.h"

namespace tarn {

/// The finger's hand hangs below and to the right of the spot that it taps. By a right or a bottom edge it is
/// mirrored, to come from the left or from above, so that the whole hand shows.
struct FingerPlace {
    bool fromLeft = false;
    bool fromAbove = false;
    /// What the hand covers as it taps, in the coordinates of the spot (y up).
    Rect reach;
};
FingerPlace placeFinger(Vec2 spot, Size screen);

/// The hint's size on each of its sides, in the order of `BubbleSide`: above, below, left, right.
using BubbleSizes = std::array<Size, 4>;

struct BubblePlace {
    BubbleSide side = BubbleSide::Above;
    Rect area;
};

/// The hint beside the target on the side that the row asks for, at the shift along it that covers the least text;
/// pushed onto the screen where that side has no room.
BubblePlace placeBubble(Rect target, Rect finger, BubbleSide wanted, const BubbleSizes& sizes, Size screen,
                        std::span<const Rect> texts);

/// A hint area moved onto the screen, keeping its margin from the edges where it can.
Rect keepOnScreen(Rect area, Size screen);

}  // namespace tarn

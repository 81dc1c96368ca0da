// Where the mask puts its finger and its hint around what the player is to touch: both wholly on the screen, the
// hint clear of the target and of the finger, and over as little of the other texts as it can be.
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

/// The hint beside the target on the side that the row asks for, when it fits there and covers no text; otherwise
/// on the side, and at the shift along it, that fits and covers the least text, the row's side first, then the
/// opposite one. Where no side fits, the row's side pushed onto the screen.
BubblePlace placeBubble(Rect target, Rect finger, BubbleSide wanted, const BubbleSizes& sizes, Size screen,
                        std::span<const Rect> texts);

/// A hint area moved onto the screen, keeping its margin from the edges where it can.
Rect keepOnScreen(Rect area, Size screen);

}  // namespace tarn

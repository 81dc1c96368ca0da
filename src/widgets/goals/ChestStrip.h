// A row of chests along a progress bar, each opened by a count reached: a chest that waits plays its effect, one
// claimed stands open, and a tap claims the one that waits or shows what any other holds. The daily missions' points
// and the arena's attacks use it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Geometry.h"

namespace tarn {

class Widget;

struct ChestGoal {
    int64_t needed = 0;
    int drop = 0;
};

struct ChestStrip {
    /// The chests stand along it at their `needed`'s share of `scale`.
    Widget& bar;
    /// Emptied and given a clone of `model` a chest, named "Panel_box_1" and on; the model holds "Panel_effect",
    /// "Image_box" and "Text_box_num".
    Widget& holder;
    Widget& model;
    double scale = 100;
    /// The kind of picture of a chest (from 1): "res/icon/Box/box_<kind>.png".
    std::function<int(int number)> pictureKind;
    /// A tap on a chest that waits; the others show their drop.
    std::function<void(int number)> claim;
    /// Where a chest's bottom-left corner stands in the bar's own space, given the bar's size, the chest's and its
    /// `needed`'s share of `scale`. Without it a chest is centred on its share of the bar, standing on the middle of
    /// `holder`.
    std::function<Vec2(Size bar, Size chest, float share)> place;
};

/// `claimWord` holds bit n - 1 for a claimed chest n.
void drawChests(const ChestStrip& strip, const std::vector<ChestGoal>& chests, int64_t reached, int64_t claimWord);

}  // namespace tarn

// The goods list that the summoned merchant and a riddle shop share: two a line, each bought at once, its sold-out
// mark in place of the buy button.
#pragma once

#include <functional>
#include <vector>

#include "proto/maze.pb.h"

namespace tarn {

class UIBase;

void drawMerchantList(UIBase& screen, const std::vector<maze::MazeGoods>& goods,
                      std::function<void(const maze::MazeGoods&)> buy);

}  // namespace tarn

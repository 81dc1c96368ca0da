// Where a tooltip goes.
#pragma once

#include "engine/scene/Node.h"

namespace tarn {

/// The board's lower-left corner: above the anchor if there is room, and flush with its left or else its right side.
Vec2 placeTooltip(Rect anchor, Size board, Size screen);

}  // namespace tarn

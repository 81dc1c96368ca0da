// Draws the layers of a picture.
#pragma once

#include "tools/bake/Canvas.h"

namespace tarn::bake {

/// Draws the layer, with its placement and effects, over what the canvas holds.
void paint(const Layer& layer, Canvas& canvas);

}  // namespace tarn::bake

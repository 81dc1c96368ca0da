// Where a skill screen's popups open: the hero attribute popup opens the skills screen on the border layer, and a
// popup on the default layer would lie beneath it, out of sight.
#pragma once

#include "data/Layer.h"

namespace tarn {

class UIBase;

/// The layer that the screen lies on when that is above the default one, else the default one.
Layer popupLayerOver(const UIBase& screen);

}  // namespace tarn

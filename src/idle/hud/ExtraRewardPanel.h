// The HUD's panel of the next one-time gift for reaching a stage: what it is, how far away, and its claim button.
#pragma once

#include "engine/widgets/Widget.h"

namespace tarn {

/// Fills "Panel_level_reward", or hides it when there is no gift to work towards.
void drawExtraReward(Widget& panel);

}  // namespace tarn

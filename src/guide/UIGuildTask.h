// The tutorial's touch mask: it dims the screen but for a hole over what to touch, lets only touches on that through,
// points at it with a finger and a hint, and after a while offers to skip to the next stage.
#pragma once

#include "engine/scene/Handle.h"

namespace tarn {

class Widget;

/// Redraws the open mask for the step in force; false when none is open.
bool redrawGuideOverlay();

/// What the mask points at now; empty before it has found it, or when it has nothing to point at.
Handle<Widget> guideOverlayTarget();

}  // namespace tarn

// What a tab of the home bar does to the open screens.
#pragma once

#include "data/tables/UnlockTables.h"

namespace tarn {

/// Closes everything but the frame, the tutorial's mask and the tab's own screen, and opens that.
void switchToTab(const TAB_OpenShow& tab);

/// Shows the chat button from the level at which the chat opens, and hides it below.
void applyChatGate();

}  // namespace tarn

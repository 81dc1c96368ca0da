// The marks at the ends of a list that say more of it lies beyond: a row that is cut at its edge scrolls.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace tarn {

/// Shows `towardsStart` while the view is scrolled away from its start, and `towardsEnd` while more lies beyond its
/// end, along its direction (vertical for both); from now on, as it scrolls and as its content changes. The marks are
/// looked up by handle, so either may go before the view.
void showScrollMarks(ScrollView& view, Node& towardsStart, Node& towardsEnd);

}  // namespace tarn

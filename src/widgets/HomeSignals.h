// What jumps, battle results and the level-up check tell the home screens. A screen listens with
// `keep(signal.connect(…))`.
#pragma once

#include <string_view>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "engine/Geometry.h"

namespace tarn {

struct HomeSignals : Service<HomeSignals> {
    /// A jump wants the home bar's button of this widget name pressed.
    Signal<std::string_view> tabWanted;
    /// A new level is about to be announced: the city, the activity bar and the idle screen refresh their gates.
    Signal<> levelChanged;
    /// The level-up popup has opened: the chat bar looks at its unlock level.
    Signal<> levelUpShown;
    /// The player has closed it: the idle screens look at their locks again.
    Signal<> levelUpClosed;
    /// The victory screen of a chapter stage is being left: the idle HUD shows its stage reward panel again.
    Signal<> stageWon;
    /// A battle's result screen has been dismissed: the idle HUD checks which of its buttons are unlocked.
    Signal<> resultClosed;
};

}  // namespace tarn

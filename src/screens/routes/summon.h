// The summoning screens that earlier code opens.
#pragma once

#include "screens/Route.h"
#include "screens/reddots/RedDot.h"

namespace tarn {
namespace route {

inline const Route<> UICall{"UICall"};
/// Shows a hero just gained.
inline const Route<> UIObtain{"UIObtain"};

}  // namespace route

/// The summoning door: a free summon is due, or the points fill the box.
inline const NamedRedDot kSummonRedDot{"CallHome"};

}  // namespace tarn

// What earlier code asks of the adventure modes and the dispatch missions.
#pragma once

#include "screens/reddots/RedDot.h"

namespace tarn {

/// A dispatch mission is complete.
inline const NamedRedDot kDispatchRedDot{"AdventureCache::reddotRisks"};

}  // namespace tarn

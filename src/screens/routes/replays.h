// The screens of the battle reports that earlier code opens or looks for.
#pragma once

#include "screens/Route.h"
#include "screens/reddots/RedDot.h"

namespace tarn {
namespace route {

/// Asks which chat channel a report is shared to.
inline const Route<> UIVideoShareTips{"UIVideoShareTips"};
/// The battle reports; a door of the city.
inline const Route<> UIVideo{"UIVideo"};

}  // namespace route

/// The reports' door: praise is still to give today.
inline const NamedRedDot kReportsRedDot{"VideoPraise"};

}  // namespace tarn

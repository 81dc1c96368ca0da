// The screens of the battle reports that earlier code opens or looks for.
#pragma once

#include "screens/Route.h"

namespace tarn::route {

/// Asks which chat channel a report is shared to.
inline const Route<> UIVideoShareTips{"UIVideoShareTips"};
/// The battle reports; a door of the city.
inline const Route<> UIVideo{"UIVideo"};

}  // namespace tarn::route

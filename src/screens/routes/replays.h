// The screens of the battle reports that earlier code looks for.
#pragma once

#include "screens/Route.h"

namespace tarn::route {

/// Asks which chat channel a report is shared to.
inline const Route<> UIVideoShareTips{"UIVideoShareTips"};

}  // namespace tarn::route

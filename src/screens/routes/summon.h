// The summoning screens that earlier code opens.
#pragma once

#include "screens/Route.h"

namespace tarn::route {

inline const Route<> UICall{"UICall"};
/// Shows a hero just gained.
inline const Route<> UIObtain{"UIObtain"};

}  // namespace tarn::route

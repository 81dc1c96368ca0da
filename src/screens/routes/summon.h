// The summoning screens that earlier code opens.
#pragma once

#include <vector>

#include "screens/Route.h"
#include "screens/reddots/RedDot.h"

namespace tarn {
namespace route {

inline const Route<> UICall{"UICall"};

/// The heroes of a summon, turned one card at a time.
struct ObtainArgs {
    int index = 1;              ///< the pool: 1 normal, 2 senior, 3 friendship
    int _type = 1;              ///< 1 or 10 at a time
    std::vector<int> configid;  ///< in the order the cards turn
};
inline const Route<ObtainArgs> UIObtain{"UIObtain"};

struct CallKeepArgs {
    bool full = false;  ///< the points box holds what it needs
};
inline const Route<CallKeepArgs> UICallKeep{"UICallKeep"};
inline const Route<> UICallTips{"UICallTips"};

}  // namespace route

/// The summoning door: a free summon is due, or the points fill the box.
inline const NamedRedDot kSummonRedDot{"CallHome"};

}  // namespace tarn

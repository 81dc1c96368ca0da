// The summoning screens that earlier code opens.
#pragma once

#include <variant>
#include <vector>

#include "screens/Route.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/framework.h"

namespace tarn {
namespace route {

inline const Route<> UICall{"UICall"};

/// The heroes of a summon, turned one card at a time.
struct ObtainArgs {
    int index = 1;              ///< the pool: 1 normal, 2 senior, 3 friendship
    int _type = 1;              ///< 1 or 10 at a time
    std::vector<int> configid;  ///< in the order the cards turn
};
/// The tutorial waits for its cards to be seen.
inline const Route<ObtainArgs> UIObtain{"UIObtain", {}, {kHoldsTheTutorialTask}};

struct CallKeepArgs {
    bool full = false;  ///< the points box holds what it needs
};
inline const Route<CallKeepArgs> UICallKeep{"UICallKeep"};
inline const Route<> UICallTips{"UICallTips"};

/// The rewards of a dimension-summon crystal, the row of TAB_ProphetCrystal.
struct CrystalContents {
    int _type = 0;
};
/// A crystal's rewards, or a pool number and its heroes with their chances. The pools are numbered as on the help
/// page: 1 normal, 2 friendship, 3 senior, 4 the points box.
using CallShowTipsArgs = std::variant<CrystalContents, int>;
inline const Route<CallShowTipsArgs> UICallShowTips{"UICallShowTips"};

/// The dimension summon: its crystals, the exchange of heroes, its card popup and its two shops.
inline const Route<> UIHighCall{"UIHighCall"};
inline const Route<> UIHighCallCard{"UIHighCallCard"};
struct ShopRetailArgs {
    int _type = 1;  ///< 1 the race shop, 2 the gift shop
};
inline const Route<ShopRetailArgs> UIShopRetail{"UIShopRetail"};

}  // namespace route

/// The summoning door: a free summon is due, or the points fill the box.
inline const NamedRedDot kSummonRedDot{"CallHome"};

}  // namespace tarn

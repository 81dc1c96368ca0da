// The screens of the bag and its items that earlier code opens.
#pragma once

#include "screens/Route.h"

namespace tarn::route {

struct ItemDetailArgs {
    int configid = 0;
    /// Hides the button to the item's sources.
    bool nogetway = false;
};
inline const Route<ItemDetailArgs> UITipsItem{"UITipsItem"};
inline const Route<ItemDetailArgs> UITipsEquip{"UITipsEquip"};

/// The artifacts.
inline const Route<> UIMagic{"UIMagic"};

}  // namespace tarn::route

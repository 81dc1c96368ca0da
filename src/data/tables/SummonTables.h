// The summoning pools.
#pragma once

#include "data/Table.h"

namespace tarn {

/// A summon on offer.
struct TAB_WildCatch {
    static constexpr int kNormalSingle = 1;
    static constexpr int kSeniorSingle = 5;

    int id;
    int Sort;                  ///< normal, senior, friendship; the single summon before the ten
    int FreeGive;              ///< seconds between two free ones
    List<ItemCount> u_ItemId;  ///< the price and, for the senior pool, the price in diamonds
    int Icon;                  ///< the pool's background, on the row of its ten
};

}  // namespace tarn

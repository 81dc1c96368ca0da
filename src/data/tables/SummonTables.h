// The summoning pools and what each of them holds.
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

/// A hero or item in the pool lists of the summon help; the id is its item id.
struct TAB_WildCatchShow {
    /// The help's pool numbers, which differ from the hall's: 1 normal, 2 friendship, 3 senior, 4 the top heroes.
    static constexpr int kPoolCount = 4;

    int id;
    List<int> u_Show;         ///< the pools whose list shows it
    List<int> u_Probability;  ///< its chance in each pool by number, in hundredths of a percent
};

}  // namespace tarn

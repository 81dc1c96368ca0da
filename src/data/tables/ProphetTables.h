// The dimension summon: crystal pools, cards and the exchange of heroes.
#pragma once

#include "data/Table.h"

namespace tarn {

/// A pool, with the two sections of its preview.
struct TAB_ProphetCrystal {
    int id;
    int Dropid;
    ItemCount u_Demand;
    int Ensure;  ///< summons up to the guaranteed drop
    int EnDropid;
    std::string_view s_Des1;
    List<ItemCount> u_ShowItem1;
    std::string_view s_Des2;
    List<ItemCount> u_ShowItem2;
};

struct TAB_ProphetCards {
    int id;
    int Dropid;
    ItemCount u_Demand;
};

struct WeightedHero {
    static constexpr std::string_view kRefersTo = "TAB_Hero";

    int id;
    int weight;
};

struct TAB_ProphetExchange {
    int id;
    int Race;
    int Star;
    List<WeightedHero> u_Hero;  ///< what the exchange can give
    ItemCount u_Demand;
};

}  // namespace tarn

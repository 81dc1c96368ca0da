// Composing equipment, the bonuses of sets, and the souls of a hero's equipment slots.
#pragma once

#include "data/tables/HeroNeed.h"

namespace tarn {

/// A recipe. Its id is the item that it makes.
struct TAB_EquipComp {
    int id;
    int NeedNum;
    List<ItemCount> u_Consume;
    int NeeditemId;

    /// How many can be made from that many of `NeeditemId`.
    int64_t makeable(int64_t owned) const { return NeedNum > 0 ? owned / NeedNum : 0; }
};

struct SetBonus {
    int pieces;
    int attribute;
    int64_t value;
};

/// Its id is `Quality` * 100 + `Star`.
struct TAB_EquipSuitet {
    int id;
    int Quality;
    int Star;
    List<SetBonus> u_Suite;  ///< for two, three and four pieces
};

/// Opening the soul of a slot, by race.
struct TAB_ForgeOpen {
    int id;
    int HeroRace;
    int Position;
    List<HeroNeed> u_Cost;
    List<AttributeValue> u_ClearAttr;
};

/// A soul level of a slot.
struct TAB_ForgeLevel {
    int id;
    int Position;
    int Level;
    List<ItemCount> u_Cost;  ///< of the next level; empty at the top
    /// The least equipment with which the level counts.
    int EffQuality;
    int EffStar;
    std::optional<ItemCount> u_Recast;  ///< the price of a reset
};

}  // namespace tarn

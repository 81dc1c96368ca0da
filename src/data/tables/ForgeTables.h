// Composing equipment and runes, recasting runes, the bonuses of sets, and the souls of a hero's equipment slots.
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

/// A rune recipe: `NeedNum` runes of one kind make one of the next, with a chance. A compose request names a recipe by
/// its place among the rows in ascending id order, from 1.
struct TAB_RuneComp {
    int id;
    int Itemid;   ///< the rune consumed
    int NeedNum;  ///< 2 to 5
    int NeedLv;   ///< player level
    List<ItemCount> u_Consume;
    int Probability;  ///< of success, per 10000
    List<ItemCount> u_Success;

    ItemCount cost() const { return u_Consume.empty() ? ItemCount{} : u_Consume[0]; }
    int result() const { return u_Success.empty() ? 0 : u_Success[0].id; }
};

/// The price of re-rolling a rune, by the rune's quality. The first entry of each price is rune essence.
struct TAB_RuneRecast {
    int id;  ///< the quality
    List<ItemCount> u_Normal;
    List<ItemCount> u_Luck;
    /// Counted recasts after which the next one lets the player pick a skill; from quality 4.
    int NeedTime;
    /// The skills offered by that pick, by their place from 1.
    List<int> u_Chose1;
};

}  // namespace tarn

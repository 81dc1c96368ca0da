// What a hero's levels, break levels, stars, rebirth and talents cost and allow.
#pragma once

#include "data/Table.h"

namespace tarn {

/// Row L prices the step from level L to the next.
struct TAB_HeroExp {
    int id;
    int64_t Exp;
    List<ItemCount> u_Consume;

    int64_t gold() const { return u_Consume.front().count; }
};

/// A break level of a line; see LocalData::getHeroBreakInfo.
struct TAB_BreakThrough {
    int id;
    int BreakID;
    int BreakLv;  ///< from 0
    int MaxLevel;
    int LifeMultiple;  ///< per 10000
    int AtkMultiple;
    List<AttributeValue> u_AddAbility;
    List<ItemCount> u_NeedItem;  ///< the price of the next break level
    int Unlock;                  ///< the skill slot gained on reaching it; 0 for none
};

/// One slot of heroes that a star-up consumes.
struct StarMaterial {
    static constexpr int kAnyHero = -1;
    static constexpr int kSameHero = 0;

    int kind;  ///< one of the above, a race, or a hero id
    int star;
    int count;
    int quality;  ///< of the slot's frame
};

struct SlotLevel {
    int slot;
    int level;
};

/// A star of a line; see LocalData::getElevateStarInfo. Its prices and `s_Explain` are those of the next star.
struct TAB_ElevateStar {
    int id;
    int StarID;
    int StarLevel;
    int RacialLifeMultiple;  ///< per 10000
    int RacialAttMultiple;
    List<AttributeValue> u_Attribute;
    List<StarMaterial> u_Consume1;
    List<ItemCount> u_Consume2;
    int MaxBreakLv;
    int MaxLevel;
    List<SlotLevel> u_Unlock;  ///< the level of each slot's skill, in slot order
    std::string_view s_Explain;
    List<ItemCount> u_Sacrifice;  ///< what a dismissal returns
};

struct TAB_HeroReborn {
    int id;
    Band u_Level;
    ItemCount u_Cost;
};

/// One level of the talent that a book teaches.
struct TAB_LearnSkill {
    int id;
    int ItemId;  ///< the book
    int Lv;
    int SkillId;
    List<ItemCount> u_NeedItem;  ///< the price of reaching this level, the book first
    List<ItemCount> u_Forget;
    List<ItemCount> u_Cost;  ///< of forgetting
};

}  // namespace tarn

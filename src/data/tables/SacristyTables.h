// What strengthens many heroes at once: the hallows of the sacristy and the slots of the resonance tower.
#pragma once

#include "data/tables/HeroNeed.h"

namespace tarn {

/// A hallow. Its id is its race.
struct TAB_HallowsRule {
    int id;
    std::string_view s_Name;
    int Icon;
    HeroNeed u_NeedHero;  ///< the unlock takes one hero, whatever the count
    std::string_view s_Des;
    std::string_view s_DesShow;
};

struct TAB_HallowsLevel {
    int id;
    int Race;
    int Lv;
    List<ItemCount> u_Cost;  ///< of one step of experience; empty at the top
    int StepExp;
    int MaxExp;                     ///< 0 at the top
    List<AttributeValue> u_ExpAtt;  ///< earned in proportion to the level's experience
    List<AttributeValue> u_Attribute;
};

/// A step of the advancement ladder: what reaching it grants, and what the move to the next one needs.
struct TAB_HallowsAdv {
    int id;
    int Race;
    int Adv;
    int Star;
    List<AttributeValue> u_Attribute;
    List<ItemCount> u_Cost;  ///< empty at the top
    int NeedHallLv;
    int NeedLv;  ///< of the player
};

/// A slot of the resonance tower.
struct TAB_Resonance {
    int id;
    std::optional<ItemCount> u_ClearKey;  ///< the price of opening it
    int ColdDown;                         ///< minutes that it rests after its hero is taken out
    ItemCount u_CdClear;                  ///< the price of ending the rest

    int64_t restSeconds() const { return int64_t{ColdDown} * 60; }
    /// Of a rest that began at `since` (0 for none); 0 when it is over.
    int64_t restLeft(int64_t since, int64_t now) const {
        return since > 0 && since + restSeconds() > now ? since + restSeconds() - now : 0;
    }
};

}  // namespace tarn

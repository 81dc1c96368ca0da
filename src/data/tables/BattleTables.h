// The rules of a battle that belong to no hero: its ground, formations and race bonds.
#pragma once

#include "data/Table.h"

namespace tarn {

/// Positions of a side's grid: 1 to 3 are the front row, 7 to 9 the back row.
inline constexpr int kGridPositions = 9;
inline constexpr int kLineupSize = 5;

/// By fight type.
struct TAB_FightGround {
    int id;
    int Ground;  ///< the background's number
    int Round;   ///< the round limit
    bool ShowMVP;
    bool ShowDamage;
    int ShowStar;
    int BalanceRound;
    int BalanceEffect;
    std::string_view s_Describe;  ///< the notice of the balance rule; empty for none
    int JumpLv;                   ///< the player level from which the battle can be skipped

    bool playsOpening() const { return ShowStar == 1; }
    bool showsNoticeIn(int round) const { return !s_Describe.empty() && round >= BalanceRound; }
};

/// By race: whom it counters, and its bonuses against them per 10000. Only a server reads it.
struct TAB_RaceRestraint {
    int id;
    int Restraint;
    int Hurt;
    int Hit;
};

/// By level. Only a server reads it.
struct TAB_Defense {
    int id;
    int64_t DefendCoeff;
};

/// A timed team bonus of the guild modes.
struct TAB_ExtraAttributes {
    static constexpr int kGuildCopy = 2;
    static constexpr int kGuildWar = 3;

    int id;
    List<AttributeValue> u_AddAtt;
    int Duration;  ///< in seconds
};

/// The numbers of two "ui_linearray_" frames.
struct FormationIcons {
    int picture;
    int frame;
};

/// A formation.
struct TAB_Arrangment {
    int id;
    std::string_view s_Name;
    List<int> u_Point;  ///< the positions that may hold heroes
    int NeedLv;
    FormationIcons u_IconShow;
};

/// Where a job likes to stand. The automatic lineup places the jobs in the order of these rows.
struct TAB_GotoBattle {
    int id;
    List<int> u_Arrange;
    int HeroType;
};

struct RaceCount {
    int race;
    int count;
};

/// One tier of a race bond.
struct TAB_ArrangmentAtt {
    int id;
    int GroupId;  ///< a race, or 6 for one hero of each
    std::string_view s_Name;
    std::string_view s_AttShow;      ///< its line while it is the active tier
    std::string_view s_AttShowLock;  ///< and otherwise
    List<RaceCount> u_RaceGroup;     ///< the least heroes that it needs
    List<AttributeValue> u_AttAdd;
    int Priority;  ///< 2 when it replaces every other bond
};

/// The emblem of a set of active bond groups.
struct TAB_Formation {
    int id;
    List<int> u_Race;
    int Icon;
};

}  // namespace tarn

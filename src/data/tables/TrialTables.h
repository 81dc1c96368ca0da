// The modes with fixed enemies: the tower, the endless trial, extreme training and the myth beasts.
#pragma once

#include "data/Table.h"
#include "data/tables/HeroTables.h"
#include "data/tables/RankDrop.h"

namespace tarn {

/// By floor.
struct TAB_ClimbTower {
    int id;
    std::string_view s_Name;
    int Formationid;
    List<MonsterPlace> u_Monster;
    int FirstDrop;
    int ResDrop;  ///< of every clear and sweep
    int64_t FightValueRecommend;
};

/// The endless trial's buff choice. Has a single row.
struct TAB_EndlessChose {
    static constexpr int kRow = 1;

    int id;
    int ChoseCd;  ///< levels between choices
    List<int> u_Skillid;
    int ChoseNum;  ///< buffs offered
};

struct TAB_EndlessLevel {
    int id;
    int Type;  ///< the line
    std::string_view s_Name;
    int Level;  ///< from 1 within the line
    List<MonsterPlace> u_Monster;
    int Formationid;
    int EveryDayReward;
};

/// By line of the endless trial.
struct TAB_EndlessReward {
    int id;
    List<int> u_NeedRace;
    List<RankDrop> u_RewardDrop;
};

/// A chapter. Each list has one entry for each of its three bosses.
struct TAB_ExtremeTraining {
    int id;
    List<List<MonsterPlace>> u_Monster;
    List<int> u_ShowMonster;  ///< a hero or, failing that, a monster
    int Formationid;
    List<int> u_ResDrop;
    int Time;  ///< hours
};

struct TAB_MythBoss {
    int id;
    int Difficulty;   ///< 1 easy, 2 hard, 3 nightmare
    int ShowMonster;  ///< its figure
    List<ItemCount> u_ShowDrop;
    std::string_view s_Introduce;
    List<int> u_AdviseHero;
    std::string_view s_TipS;
};

}  // namespace tarn

// The relic island's menu, the chaos realms and the dimension boss.
#pragma once

#include "data/Table.h"
#include "data/tables/HeroTables.h"
#include "data/tables/RankDrop.h"

namespace tarn {

struct TAB_Island {
    int id;
    std::string_view s_OpenUI;  ///< the screen's class name
    int OpenLv;
    int SeverTime;            ///< the server's age in days that it needs
    std::string_view s_Des;   ///< its schedule
    std::string_view s_Open;  ///< its unlock condition
    List<int> u_ItemShow;
    int IconShow;  ///< "res/icon/UIIsland/ui_island_<n>.png"

    bool isOpen(int playerLevel, int64_t serverDays) const { return OpenLv <= playerLevel && SeverTime <= serverDays; }
};

/// A chaos realm.
struct TAB_ChaosType {
    int id;
    std::string_view s_Name;
    int Heroid;  ///< gives the race icon and the first half of the title
    std::string_view s_Describe;
    List<int> u_ShowSkillid;
    List<int> u_Day;  ///< 1 is Monday, 7 Sunday
};

struct TAB_ChaosLevel {
    int id;
    int Race;  ///< the realm
    int Level;
    std::string_view s_Name;
    List<MonsterPlace> u_Monster;
    int Formationid;
    int FightGround;
    int DropId;          ///< of the first clear
    int64_t ShowCombat;  ///< recommended power
    int DropId2;         ///< of a raid
};

struct TAB_ChaosReward {
    int id;
    Band u_Rank;
    int DropId;
};

struct DimensionBossFigure {
    int skeleton;  ///< while the boss can be fought
    int effect;    ///< at other times
};

/// By the server's `bossindex`.
struct TAB_BossLevel {
    int id;
    Band u_Lv;
    List<MonsterPlace> u_Monster;
    int Formationid;
    DimensionBossFigure u_Modeid;
    List<int> u_ShowSkill;
    std::string_view s_Des;
    int KoiReward;  ///< the lucky drop
    int EveryReward;
    List<RankDrop> u_EndReward;
};

/// A milestone of the whole server's damage to the dimension boss. The id counts hundreds of millions.
struct TAB_BossLevelReward {
    int id;
    int Reward;

    int64_t damage() const { return id * int64_t{100'000'000}; }
};

}  // namespace tarn

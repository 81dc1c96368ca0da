// The adventure hub, dispatch missions and daily dungeons.
#pragma once

#include "data/Table.h"
#include "data/tables/HeroTables.h"

namespace tarn {

/// An entry of the hub: 1 daily dungeons, 2 endless trial, 3 otherworld invasion, 4 temple.
struct TAB_Adventure {
    int id;
    std::string_view s_OpenUI;  ///< the screen's class name
    int OpenLv;
    List<int> u_ItemShow;
    int IconShow;  ///< "res/icon/UIAdventure/ui_adventure_<n>.png"
};

/// A seat of the temple, by its place 1 to 6.
struct TAB_Temple {
    int id;
    std::string_view s_Name;  ///< shown while no player holds it, and fought as the guardian's name
    int GetTitle;             ///< the TAB_RoleTitle that its holder bears
    int NeedArena;            ///< the worst arena rank that may challenge it
    /// The guardian's figure (a list of one model id), its active skills and its passive ones.
    List<List<int>> u_Show;
    int CdTime;  ///< seconds after a failed challenge before the next
    List<MonsterPlace> u_Monster;
    int Formationid;
    int64_t FightValueRecommend;

    /// 0 when the row gives none.
    int guardianModel() const { return u_Show.empty() || u_Show[0].empty() ? 0 : u_Show[0][0]; }
    List<int> skills(size_t which) const { return u_Show.size() > which ? u_Show[which] : List<int>(); }
};

struct SpeedUpStep {
    int hours;
    int item;
    int64_t count;
};

/// A kind of dispatch mission.
struct TAB_AdventureMission {
    int id;
    std::string_view s_Name;
    int RandType;
    int Quality;           ///< 0 to 5
    List<int> u_NeedStar;  ///< some hero must reach each
    List<int> u_NeedRace;  ///< at most three
    ItemCount u_NeedAdventure;
    int LastTime;  ///< hours
    int Reward;
    List<SpeedUpStep> u_SpeedUp;  ///< counts down to one hour
    int Weight;

    int heroSlots() const { return u_NeedRace.count() + 1; }
};

/// A daily dungeon at one difficulty. The id is 10000 + 100 * `Type` + `Difficulty` - 1.
struct TAB_Instance {
    int id;
    std::string_view s_Name;  ///< of the difficulty
    int Type;                 ///< 1 gold, 2 experience, 3 hero, 4 artifact, 5 imprint
    std::string_view s_TypeName;
    int Difficulty;      ///< from 1
    int DifficultyIcon;  ///< "common_<n>.png"
    int Formationid;
    List<MonsterPlace> u_Monster;
    int64_t FightValueRecommend;  ///< the power that opens it
    int ResDrop;
    int FightGround;
    int Icon;  ///< "res/icon/UIAdventureDaily/ui_adventuredaily_<n>.png"
    int TitleIcon;
};

}  // namespace tarn

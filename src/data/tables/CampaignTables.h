// The idle campaign's chapters and stages, and the gifts for time spent online.
#pragma once

#include "data/tables/HeroTables.h"

namespace tarn {

struct TAB_Chapter {
    int id;
    std::string_view s_Name;
    List<int> u_MonsterShow;  ///< the heroes or monsters that walk in on the idle screen
};

/// A stage. Row 0 is the state before the first clear, and is never fought.
struct TAB_Level {
    int id;
    std::string_view s_Name;
    List<MonsterPlace> u_Monster;
    int Formationid;
    int ChapterId;
    int StageId;  ///< the area within the chapter, from 1
    std::string_view s_StageName;
    int OpenLevel;  ///< the player level that it needs
    int FirstClearReward;
    int HangUpReward;   ///< the drop of a minute's idle income
    int HangUpReward2;  ///< a drop that a server rolls besides
    int FightGround;
    List<int> u_ShowClearReward;
    List<int> u_ShowDrop;  ///< empty when it is that of the stage before
    int ExtraDropid;       ///< a one-time reward for getting this far; 0 for none
    int ReinforcementId;
};

/// An online gift. Its id is its bit in the claim flags.
struct TAB_HangupTime {
    int id;
    ItemCount u_Itemid;
    int Time;  ///< seconds online
};

}  // namespace tarn

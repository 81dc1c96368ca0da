// When features open, and where the player is sent to reach them.
#pragma once

#include "data/Table.h"

namespace tarn {

/// A jump target: a place in the game and what it takes to go there.
struct TAB_Source {
    int id;
    std::string_view s_Name;
    std::string_view s_Describe;
    int Icon;
    bool Recommend;
    std::string_view s_OpenInter;  ///< see data/rules/ScreenCommand.h
    bool WhetherClose;             ///< the home bar's button `s_Belong` is pressed first
    bool WhetherGo;                ///< the source list offers a Go button
    std::string_view s_Belong;
    int NeedPlayerLv;
    int NeedLevel;   ///< the stage to have cleared; 0 for none
    int NeedGuild;   ///< guild level; 0 when no guild is needed
    bool LevelShow;  ///< announced on the level-up popup
};

/// The level of a feature that is out of reach.
inline constexpr int kNeverUnlocked = 999;

struct TAB_OpenFunction {
    int id;
    std::string_view s_Name;
    int GradeNum;             ///< player level; 0 for none
    int LevelNum;             ///< the stage to have cleared; 0 for none
    std::string_view s_Tips;  ///< the toast while locked; its markers take the unmet values
};

enum class ButtonPlace { FirstSideList = 1, SecondSideList = 2, HomeBar = 3, Building = 4, LimitedColumn = 5 };
enum class ButtonUnlock { PlayerLevel = 1 };

/// A button of the home bar or the city.
struct TAB_OpenShow {
    int id;
    std::string_view s_Name;
    std::string_view s_BtnName;
    std::string_view s_ImageName;
    ButtonPlace Type;
    ButtonUnlock OpenType;
    List<int> u_OpenParms;
    std::string_view s_Icon;
    std::string_view s_UiName;

    int level() const { return u_OpenParms.front(); }
};

/// The one-time reward for unlocking a feature. Its id is its number in the player's claim word.
struct TAB_OpenSystem {
    int id;
    std::string_view s_Name;
    int GradeNum;  ///< player level
    int SoureId;
    std::string_view s_Describe;
    int Icon;
    int OpenReward;  ///< drop id
};

}  // namespace tarn

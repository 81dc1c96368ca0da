// The steps of the tutorial, and of the short guides that follow the first stages.
#pragma once

#include "data/AnyCell.h"
#include "data/Table.h"

namespace tarn {

/// What a step asks of the player, and so what its `u_ExecuteScript` holds.
enum class GuideOperation {
    TapWidget = 1,  ///< {screen class, widget name, ...}
    ReadDialogue = 2,
    TapBattleWidget = 3,  ///< {widget name, ...}
    TapHero = 4,          ///< {hero id}
    TapBagItem = 5,       ///< {item id}
};

/// When a step is complete, and what its parameters are.
enum class GuideCompletion {
    ScreenOpen = 1,  ///< {screen class}
    ChallengeStarted = 2,
    HeroOwned = 3,         ///< {hero id}
    ScreenClosed = 4,      ///< {screen class}
    HeroPlaced = 5,        ///< {hero id}
    ItemsHeld = 6,         ///< {item id, count}
    HeroLevelReached = 7,  ///< {hero id, level}
    HeroEquipped = 8,      ///< {hero id}
    Reported = 9,
    HeroInRoster = 10,  ///< {hero id}
    ItemHeld = 11,      ///< {item id}
    ButtonReported = 12,
    DialogueClosed = 13,
};

enum class BubbleSide { None = 0, Above = 1, Below = 2, Left = 3, Right = 4, Hidden = 5 };

/// The step to go to instead when a screen is not open.
struct GuideFallback {
    std::string_view screen;
    int step;
};

/// A command with a "%s" in place of its screen class, and that class; see parseGuideStatement.
struct GuideStatement {
    std::string_view pattern;
    std::string_view screen;
};

struct TAB_Guide {
    int id;
    int JumpId;  ///< the next step; one without a row ends the tutorial
    std::optional<GuideFallback> u_Jump;
    int FactorLv;  ///< 1: due at the player level in `u_Factor`
    List<int> u_Factor;
    bool activity;  ///< waits until the home activity bar is drawn
    std::optional<GuideStatement> u_InitialScript;
    int Abscissa;                       ///< added to the x of the target's hole
    int Stage;                          ///< the section, which the skip button leaves
    List<std::string_view> u_PageOpen;  ///< screens that may stay open
    List<std::string_view> u_Open;      ///< screens that the step needs
    int Fight;                          ///< fight type of the battle screen it works in
    GuideOperation Operate;
    List<AnyCell> u_ExecuteScript;
    GuideCompletion Type;
    List<List<AnyCell>> u_TypeParameter;
    List<List<int>> u_Reward;
    std::optional<GuideStatement> u_Other;  ///< run when the step is complete
    BubbleSide BubbleText;
    /// {{bubble text}}, or for a dialogue its lines: {speaker kind, name, text}.
    List<List<std::string_view>> u_Dialogue;
    int Mask;  ///< opacity around the hole
};

struct TAB_GuideLevel {
    int id;
    int JumpId;
    List<int> u_Factor;  ///< the stage after which it fires
    int Abscissa;
    List<std::string_view> u_Open;
    GuideOperation Operate;
    List<AnyCell> u_ExecuteScript;
    BubbleSide BubbleText;
    List<List<std::string_view>> u_Dialogue;
    int Mask;
};

}  // namespace tarn

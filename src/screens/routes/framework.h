// The routes of the screens that the framework itself opens or looks for.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "screens/Route.h"

namespace tarn::route {

struct ErrorCodeArgs {
    std::string text;
};
inline const Route<ErrorCodeArgs> UIErrorCode{"UIErrorCode"};
inline const Route<> UITipsList{"UITipsList"};

struct RetryArgs {
    /// What went wrong.
    std::string text;
    std::function<void()> retry;
};
/// Says what failed and offers to try again. Open it on the tips layer.
inline const Route<RetryArgs> UIRetry{"UIRetry"};

struct LoginMainArgs {
    /// The player came back from the game to choose again.
    bool switchAcount = false;
};
inline const Route<LoginMainArgs> UILoginMain{"UILoginMain"};
inline const Route<> UILoading{"UILoading"};
/// The splash screen.
inline const Route<> Logo{"Logo"};

struct GetAwayArgs {
    int itemId = 0;
};
/// Where an item can be got.
inline const Route<GetAwayArgs> UIGetAway{"UIGetAway"};

struct BulletinArgs {
    std::string content;
};
/// The marquee. Opening it again queues a further line.
inline const Route<BulletinArgs> UIBulletin{"UIBulletin"};
/// While a screen that bears it is open, the title bar of the home frame hides.
inline constexpr ScreenMark kHidesTheTitleBar{"HidesTheTitleBar"};
/// The screens that the chat window closes as it opens.
inline constexpr CloseGroup kMakeWayForChat{"MakeWayForChat"};
/// While one is open, the chat button opens nothing.
inline constexpr ScreenMark kHoldsTheChat{"HoldsTheChat"};
/// A screen that stands in the city as a part of it, such as the activity column: a frame spent there is the city's.
inline constexpr ScreenMark kPartOfTheCity{"PartOfTheCity"};
/// While one is open, the tutorial does not yet look for its next task on entering the game.
inline constexpr ScreenMark kHoldsTheTutorialTask{"HoldsTheTutorialTask"};
/// A panel on the touch layer, over the toasts' own layer: while one is open, toasts rise over it.
inline constexpr ScreenMark kToastsRiseOverIt{"ToastsRiseOverIt"};

struct GuildTaskArgs {
    /// A row of TAB_GuideLevel to point out, in place of the current step.
    std::optional<int> levelStep;
    /// The artifact to pick in the artifacts' showcase.
    bool magicGuide = false;
};
/// The tutorial's touch mask.
inline const Route<GuildTaskArgs> UIGuildTask{"UIGuildTask", {}, {kHoldsTheChat, kHoldsTheTutorialTask}};

}  // namespace tarn::route

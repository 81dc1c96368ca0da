// The home frame, the city and the social screens.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "screens/Route.h"

namespace player {
class MSG_PLAYER_LOOK_RESP;
}

namespace tarn::route {

inline const Route<> UIMainHomeTitle{"UIMainHomeTitle"};
inline const Route<> UIMainHome{"UIMainHome"};
inline const Route<> UIMainHomeChat{"UIMainHomeChat"};
inline const Route<> UICity{"UICity"};

/// The player's profile.
inline const Route<> UISpace{"UISpace"};
/// The gold exchange.
inline const Route<> UIGold{"UIGold"};
inline const Route<> UIChat{"UIChat"};
inline const Route<> UIMail{"UIMail"};
inline const Route<> UIFriend{"UIFriend"};

struct DailyCompleteArgs {
    int configid = 0;
    int datatype = 0;
    /// The target of an achievement's step.
    std::optional<int64_t> progress;
};
/// The toast of a completed mission.
inline const Route<DailyCompleteArgs> UIDailyComplete{"UIDailyComplete"};

struct ChatAddArgs {
    std::shared_ptr<const player::MSG_PLAYER_LOOK_RESP> data;
};
/// Another player's card.
inline const Route<ChatAddArgs> UIChatAdd{"UIChatAdd"};

struct MapArgs {
    /// The player has just reached a new area.
    bool needGuide = false;
};
/// The chapter map.
inline const Route<MapArgs> UIMap{"UIMap"};

/// The appearance's pages, as `selectPage` counts them.
enum class AppearancePage { Head = 1, Frame = 2, Figure = 3, Title = 4 };
struct SpaceFigureArgs {
    AppearancePage selectPage = AppearancePage::Head;
};
inline const Route<SpaceFigureArgs> UISpaceFigure{"UISpaceFigure"};

}  // namespace tarn::route

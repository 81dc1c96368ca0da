// The home frame, the city and the social screens.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Pairs.h"
#include "engine/Geometry.h"
#include "screens/Route.h"
#include "screens/routes/framework.h"

namespace player {
class MSG_PLAYER_LOOK_RESP;
}
namespace chat {
class ChatInfo;
}

namespace tarn::route {

inline const Route<> UIMainHomeTitle{"UIMainHomeTitle"};
inline const Route<> UIMainHome{"UIMainHome"};
inline const Route<> UIMainHomeChat{"UIMainHomeChat"};
/// Where the floating chat button stands until the player drags it elsewhere: the middle of its `Button_chat`.
inline constexpr Vec2 kChatButtonStart{30, 800};
inline const Route<> UICity{"UICity"};

struct SpaceArgs {
    /// Another player's card record; the player's own profile without one.
    std::shared_ptr<const player::MSG_PLAYER_LOOK_RESP> data;
};
/// The player's profile, or another player's.
inline const Route<SpaceArgs> UISpace{"UISpace"};
/// The gold exchange.
inline const Route<> UIGold{"UIGold"};

struct RaceLampArgs {
    std::string content;
};
/// Marquees like the server's announcements: one for the client's own texts, one for the console's pushes. Opening
/// one again queues a further line.
inline const Route<RaceLampArgs> UIRaceLamp{"UIRaceLamp"};
inline const Route<RaceLampArgs> UIRaceLampConsole{"UIRaceLampConsole"};

/// The chat's tabs in the order of its tab bar; each is also its row of TAB_Chat.
enum class ChatTab { CrossServer = 1, World = 2, Guild = 3, Private = 4, System = 5, Province = 6 };
struct ChatArgs {
    ChatTab index = ChatTab::World;
    /// The private partner to select; ChatCahe::openConversation has filed him.
    std::optional<uint32_t> partner;
};
inline const Route<ChatArgs> UIChat{"UIChat"};

inline const Route<> UIMail{"UIMail"};
struct MailRewardArgs {
    uint64_t id = 0;  ///< the mail, as the mail cache holds it
};
/// One mail, with its one action: claim its attachments, or delete it once read.
inline const Route<MailRewardArgs> UIMailReward{"UIMailReward"};

inline const Route<> UIFriend{"UIFriend"};
inline const Route<> UIFriendFind{"UIFriendFind"};

/// The appearance's pages, as `selectPage` counts them.
enum class AppearancePage { Head = 1, Frame = 2, Figure = 3, Title = 4 };
struct SpaceFigureArgs {
    AppearancePage selectPage = AppearancePage::Head;
};
inline const Route<SpaceFigureArgs> UISpaceFigure{"UISpaceFigure"};
inline const Route<> UISpaceRename{"UISpaceRename"};
inline const Route<> UISpaceSetUp{"UISpaceSetUp"};
/// The redeem code and the feedback.
inline const Route<> UISpaceCode{"UISpaceCode"};
inline const Route<> UISpaceBug{"UISpaceBug"};

struct DailyTipArgs {
    /// The message that carried the share: its sender and time.
    std::shared_ptr<const chat::ChatInfo> data;
    /// The advanced achievement, as the message wrote it.
    std::string configid;
};
/// An advanced achievement that someone shared in chat.
inline const Route<DailyTipArgs> UITipsDaily{"UITipsDaily"};
struct DailyDetailsArgs {
    int type = 0;  ///< the TAB_ActivityCalendar row
};
inline const Route<DailyDetailsArgs> UIDailyDetails{"UIDailyDetails"};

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

// The research institute's popups.

/// What a dismissal would return.
struct ResearchRewardArgs {
    std::vector<ItemCount> reward;
};
inline const Route<ResearchRewardArgs> UIResearchReward{"UIResearchReward"};

/// A hero chosen for dismissal, as it was when chosen.
struct DismissedHero {
    uint64_t id = 0;
    int configid = 0;
    int star = 0;
};
/// Confirms a dismissal: of the heroes chosen, or, with `automatic`, of those that it picks itself.
struct ResearchSureArgs {
    bool automatic = false;
    std::vector<DismissedHero> backId;
};
inline const Route<ResearchSureArgs> UIResearchSure{"UIResearchSure"};

}  // namespace tarn::route

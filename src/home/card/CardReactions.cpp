// Wherever the player is: a player looked up opens his card, and a friend request that went out says so. The player
// record counts the request.
#include "cache/Cache.h"
#include "data/Texts.h"
#include "proto/nfriend.pb.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/routes/home.h"

namespace tarn {
namespace {
constexpr TextId kFriendRequestSent{808};

const RegisterMessageReaction<player::MSG_PLAYER_LOOK_RESP> playerCard{
    [](std::shared_ptr<const player::MSG_PLAYER_LOOK_RESP> card) {
        g_openDlgWithName(route::UIChatAdd, {std::move(card)}, Layer::_border);
    }};

const RegisterMessageReaction<nfriend::MSG_NFRIEND_APPLY_RESP> friendRequest{
    [](const nfriend::MSG_NFRIEND_APPLY_RESP&) { g_showTipsById(kFriendRequestSent); }};
}  // namespace
}  // namespace tarn

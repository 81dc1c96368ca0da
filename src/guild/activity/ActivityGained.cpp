// Activity points gained are told wherever the player is; the numbers of the activity screen follow its next list.
#include "cache/Cache.h"
#include "data/Texts.h"
#include "proto/faction.pb.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"

namespace tarn {
namespace {
constexpr TextId kGuildActivity{752};

const RegisterMessageReaction<faction::MSG_FACTION_ACTIVE_UPDATE_RESP> guildActivity{
    [](const faction::MSG_FACTION_ACTIVE_UPDATE_RESP& points) {
        g_openTips(fmt::format("{}+{}", g_getStrById(kGuildActivity), points.num()));
    }};
}  // namespace
}  // namespace tarn

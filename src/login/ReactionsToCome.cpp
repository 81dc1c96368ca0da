// What features that are not built yet do on a message wherever the player is, kept here until they are. A feature
// that is built moves its reaction to its own folder; left in both places, it stops the client at start-up, which
// names the two.
#include "cache/Cache.h"
#include "data/Texts.h"
#include "proto/faction.pb.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/routes/framework.h"

namespace tarn {
namespace {
constexpr TextId kGuildActivity{752};

const RegisterMessageReaction<faction::MSG_FACTION_ACTIVE_UPDATE_RESP> guildActivity{
    [](const faction::MSG_FACTION_ACTIVE_UPDATE_RESP& points) {
        g_openTips(fmt::format("{}+{}", g_getStrById(kGuildActivity), points.num()));
    }};
}  // namespace

}  // namespace tarn

// The tabs of the home bar whose features are not built yet, and the screens of those features that every tab leaves
// open, kept here until they are. A feature that is built moves its entry to its own folder; left in both places, it
// stops the client at start-up, which names the two.
#include "cache/GuildCache.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/routes/framework.h"
#include "screens/routes/guild.h"
#include "screens/routes/heroes.h"
#include "screens/routes/items.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {
/// The hall of the player's guild, with its news asked for; for a player with no guild, the way to found or find one.
void openGuild() {
    if (!GuildCache::myGuild().joined()) {
        g_openDlgWithName(route::UIGuildCreate, {}, Layer::_view);
        return;
    }
    NetWorkManager::sendMsg(msg::MSGID_FACTION_INFO_REQ);
    g_openDlgWithName(route::UIGuildHall, {}, Layer::_view);
}

const RegisterDoor guild{route::UIGuildHall, {.dot = RedDot{GuildCache::reddotMainHome}, .open = openGuild}};

const StaysOnEveryTab tutorialMask{route::UIGuildTask};
}  // namespace

}  // namespace tarn

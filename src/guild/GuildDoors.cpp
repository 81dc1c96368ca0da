// The home bar's guild button: the hall of the player's guild, with its news asked for; for a player with no guild,
// the way to found or find one.
#include "cache/GuildCache.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/routes/guild.h"
#include "widgets/Doors.h"

namespace tarn {
namespace {
void openGuild() {
    if (!GuildCache::joined()) {
        g_openDlgWithName(route::UIGuildCreate, {}, Layer::_view);
        return;
    }
    NetWorkManager::sendMsg(msg::MSGID_FACTION_INFO_REQ);
    g_openDlgWithName(route::UIGuildHall, {}, Layer::_view);
}

const RouteName& guildScreen() {
    if (!GuildCache::joined()) return route::UIGuildCreate;
    return route::UIGuildHall;
}

const RegisterDoor guild{route::UIGuildHall,
                         {.dot = RedDot{GuildCache::reddotMainHome}, .open = openGuild, .opens = guildScreen}};
}  // namespace
}  // namespace tarn

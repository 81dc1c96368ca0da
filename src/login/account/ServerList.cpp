/*
 * Turns the flat server list of a login reply into the selections that the login screens show. The
 * lists are taken by value where they are filtered, sorted or moved from, so the caller's copy
 * stays as it was.
 */
#include "login/account/ServerList.h"

#include "cache/LoginCache.h"
#include "engine/widgets/Image.h"

namespace tarn {
namespace {
/// In the order of the icons' numbers.
constexpr std::array svrstate{login::hot, login::heat, login::smooth, login::sleeped};

bool isClosed(const login::Server& server) {
    return server.status() == login::closed;
}
}  // namespace

Servers recommendedServers(Servers all) {
    std::erase_if(all, [](const login::Server& server) { return isClosed(server) || !isNewOrRecommended(server); });
    // Descending by flag first, then zone, then `idname`: a server with flag 2 in zone 1 precedes
    // one with flag 1 in zone 9.
    std::ranges::stable_sort(all, std::greater(),
                             [](const login::Server& s) { return std::tuple(s.flag(), s.zoneindex(), s.idname()); });
    return all;
}

// Follows the roles, not the servers: two roles on one server list it twice, and a role whose
// server is not in `all` is left out.
Servers serversWithRoles(const Servers& all, std::vector<login::Actor> roles) {
    std::ranges::stable_sort(roles, std::greater(), &login::Actor::logintime);
    Servers servers;
    for (const login::Actor& role : roles) {
        const auto server = std::ranges::find(all, role.serverid(), &login::Server::id);
        if (server != all.end()) servers.push_back(*server);
    }
    return servers;
}

std::vector<ServerZone> serversByZone(Servers all) {
    std::erase_if(all, isClosed);
    std::ranges::stable_sort(all, std::greater(),
                             [](const login::Server& s) { return std::tuple(s.zoneindex(), s.idname()); });
    std::vector<ServerZone> zones;
    for (login::Server& server : all) {
        // Works only because the sort has put the servers of a zone side by side: zone indexes 2,
        // 2, 1 make two groups. A new group gets its first server at once, so `front()` always
        // finds one.
        if (zones.empty() || zones.back().servers.front().zoneindex() != server.zoneindex())
            zones.push_back({server.zone()});
        zones.back().servers.push_back(std::move(server));
    }
    return zones;
}

void drawServerStatus(Image& icon, const login::Server& server) {
    // The position plus one is the icon's number, so `smooth`, the third entry, shows
    // `ui_loginserver_3.png`. A status that is not in the table, such as `closed`, hides the icon.
    const auto state = std::ranges::find(svrstate, server.status());
    icon.setVisible(state != svrstate.end());
    if (icon.isVisible()) icon.setPicture(fmt::format("ui_loginserver_{}.png", state - svrstate.begin() + 1));
}

}  // namespace tarn

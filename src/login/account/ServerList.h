// How the servers of a login reply are grouped, ordered and marked.
#pragma once

#include <string>
#include <vector>

#include "proto/login.pb.h"

namespace tarn {

class Image;

using Servers = std::vector<login::Server>;

struct ServerZone {
    std::string name;
    Servers servers;
};

/// The open ones that are recommended, then those that are new; each from the latest zone and server down.
Servers recommendedServers(Servers all);
/// The server of each role, the one played last first. Closed servers are among them.
Servers serversWithRoles(const Servers& all, std::vector<login::Actor> roles);
/// The open servers by zone, the latest zone and server first.
std::vector<ServerZone> serversByZone(Servers all);

/// Shows how full the server is, or hides the icon when its status has none.
void drawServerStatus(Image& icon, const login::Server& server);

}  // namespace tarn

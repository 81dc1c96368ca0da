// The player's place in the samples' guild, the same on every guild screen: a vice-chairman of the story's guild,
// whose chairman has been away for days. Only the screens that a chairman alone opens hand the player the chair.
#pragma once

#include "net/NetWorkManager.h"
#include "proto/faction.pb.h"
#include "screens/routes/guild.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::sample {

/// The local server's first guild, the one that the samples' story names.
inline constexpr uint32_t kStoryGuild = 101;

/// Joins the story's guild and takes the rank that the player holds there, with the hall that joining opens closed.
inline void joinTheGuild(Driver& driver) {
    // The server's guilds change: a command to it lets the next entry start with a new client.
    driver.server().command("get factionid");
    faction::MSG_FACTION_REQUEST_REQ request;
    request.set_factionid(kStoryGuild);
    NetWorkManager::sendMsg(request);
    driver.wait(0.3);
    driver.server().command("guild-rank 2");
    driver.wait(0.3);
    g_closeDlgWithName(route::UIGuildHall);
}

}  // namespace tarn::sample

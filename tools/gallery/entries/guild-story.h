// The player's place in the samples' guild, the same on every guild screen: a vice-chairman of the story's guild,
// whose chairman has been away for days, and who has fought its boss this morning. Only the screens that a chairman
// alone opens hand the player the chair.
#pragma once

#include <optional>

#include "cache/GuildCache.h"
#include "net/NetWorkManager.h"
#include "proto/faction.pb.h"
#include "screens/routes/guild.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::sample {

/// The local server's first guild, the one that the samples' story names.
inline constexpr uint32_t kStoryGuild = 101;

/// Joins the story's guild and takes the rank that the player holds there, with the hall that joining opens closed.
/// The veteran stands in it already.
inline void joinTheGuild(Driver& driver) {
    if (GuildCache::joined() && GuildCache::myGuild()->base.id() == kStoryGuild) return;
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

/// The boss battle that the veteran fought this morning, as its reply told it; absent before it is fought.
inline std::optional<faction::MSG_FACTION_LEVEL_RESP>& morningBossBattle() {
    static std::optional<faction::MSG_FACTION_LEVEL_RESP> fought;
    return fought;
}

/// The veteran's challenge of the guild's boss this morning: the boards hold his damage, and the result screens show
/// that battle.
inline void fightTheBossThisMorning(Driver& driver) {
    // The same battle at every window size and in every run.
    driver.server().command("seed 12");
    morningBossBattle().reset();
    NetWorkManager::sendMsg(msg::MSGID_FACTION_LEVEL_REQ, [](const Inbound& reply) {
        if (const auto* fought = reply.success<faction::MSG_FACTION_LEVEL_RESP>()) morningBossBattle() = *fought;
    }).detach();
    driver.waitFor("the morning's boss battle", [] { return morningBossBattle().has_value(); });
    driver.settle();
}

}  // namespace tarn::sample

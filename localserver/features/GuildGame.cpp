// The guild mini-game: a search hides the creature under some of six slots, refreshes draw again (the free ones
// first, then for diamonds at a rising price) keeping the slots that held it, and a claim gives the reward for the
// number found and covers the slots for the next round. Searches come with the VIP level.
#include <bit>

#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/rules/Vip.h"
#include "data/tables/GuildTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/features/Guilds.h"
#include "localserver/role/Rewards.h"
#include "proto/zappet.pb.h"

namespace tarn::server {
namespace {
constexpr int kSlots = 6;
constexpr uint32_t kAllSlots = (1u << kSlots) - 1;
constexpr int64_t kFirstPaidRefresh = 20;
constexpr int64_t kPaidRefreshStep = 10;

int64_t& stateOf(Role& role, const char* name) {
    return role.store.number(fmt::format("guildGame.{}", name));
}

int searchesAllowed(Role& role) {
    const auto row = vipRow(VipPrivilege::GuildGameSearches, role.vipLevel());
    return row && row->u_Configure.size() > 1 ? row->u_Configure[1] : 0;
}

zappet::ZappetInfo infoOf(Role& role) {
    zappet::ZappetInfo info;
    info.set_refresh_cost(static_cast<uint32_t>(kFirstPaidRefresh + kPaidRefreshStep * stateOf(role, "paid")));
    info.set_free_count(static_cast<uint32_t>(stateOf(role, "free")));
    info.set_find_count(static_cast<uint32_t>(stateOf(role, "found")));
    info.set_zappet_flag(static_cast<uint32_t>(stateOf(role, "flag")));
    return info;
}

/// Each slot that does not hold the creature yet may come to hold it; at least one always does.
uint32_t draw(uint32_t kept) {
    RandomGenerator& random = World::current().random;
    uint32_t flag = kept;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (random.chance(0.3)) flag |= 1u << slot;
    }
    if (flag == 0) flag = 1u << random.between(0, kSlots - 1);
    return flag & kAllSlots;
}

/// Only a member of a guild that has reached the game's level plays.
void requirePlayer(Role& role) {
    const faction::Faction& guild = ownGuild(role);
    require(guild.lv() >= static_cast<uint32_t>(tunable(Tunable::GuildGameGuildLevel)), msg::ERR_INVAILD_REQUEST);
}

zappet::MSG_ZAPPET_INFO_RESP describe(Role& role) {
    requirePlayer(role);
    zappet::MSG_ZAPPET_INFO_RESP reply;
    *reply.mutable_info() = infoOf(role);
    return reply;
}

zappet::MSG_ZAPPET_FIND_RESP find(Role& role) {
    requirePlayer(role);
    require(stateOf(role, "flag") == 0, msg::ERR_ZAPPET_NUM_MAX);
    require(stateOf(role, "found") < searchesAllowed(role), msg::ERR_ZAPPET_FIND_NUM_MAX);
    ++stateOf(role, "found");
    stateOf(role, "flag") = draw(0);
    zappet::MSG_ZAPPET_FIND_RESP reply;
    *reply.mutable_info() = infoOf(role);
    return reply;
}

zappet::MSG_ZAPPET_REFRESH_RESP refresh(Role& role) {
    requirePlayer(role);
    int64_t& flag = stateOf(role, "flag");
    require(flag != 0, msg::ERR_INVAILD_REQUEST);
    require(static_cast<uint32_t>(flag) != kAllSlots, msg::ERR_ZAPPET_NUM_MAX);
    if (stateOf(role, "free") < tunable(Tunable::GuildGameFreeRefreshes)) {
        ++stateOf(role, "free");
    } else {
        charge(role, {itemId::kDiamond, kFirstPaidRefresh + kPaidRefreshStep * stateOf(role, "paid")});
        ++stateOf(role, "paid");
    }
    flag = draw(static_cast<uint32_t>(flag));
    zappet::MSG_ZAPPET_REFRESH_RESP reply;
    *reply.mutable_info() = infoOf(role);
    return reply;
}

zappet::MSG_ZAPPET_AWARD_RESP claim(Role& role) {
    requirePlayer(role);
    int64_t& flag = stateOf(role, "flag");
    const int found = std::popcount(static_cast<uint32_t>(flag) & kAllSlots);
    const auto row = g_tab<TAB_GuildZappetReward>(found);
    require(found > 0 && static_cast<bool>(row), msg::ERR_INVAILD_REQUEST);
    zappet::MSG_ZAPPET_AWARD_RESP reply;
    grantDrop(role, row->Reward, reply.mutable_award());
    flag = 0;
    *reply.mutable_info() = infoOf(role);
    return reply;
}

const Feature kGuildGame([](Registry& on) {
    on.request(describe);
    on.request(find);
    on.request(refresh);
    on.request(claim);
    on.newDay([](Role& role) {
        for (const char* count : {"found", "free", "paid"}) stateOf(role, count) = 0;
    });
});

}  // namespace
}  // namespace tarn::server

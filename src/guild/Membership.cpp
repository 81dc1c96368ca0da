// Coming into a guild or out of one is told in a toast, and takes the player to the guild's screens or away from them.
#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/routes/guild.h"
#include "screens/routes/guildbattles.h"

namespace tarn {
namespace {
constexpr TextId kDissolved{918};
constexpr TextId kJoined{919};
constexpr TextId kLeft{921};
constexpr TextId kNoLongerAMember{922};

void welcome() {
    g_showTipsById(kJoined, {g_player.name});
    if (isScreenOpen(route::UIGuildHome) || isScreenOpen(route::UIGuildCreate)) {
        g_closeDlgWithName(route::UIGuildHome);
        g_closeDlgWithName(route::UIGuildCreate);
        g_openDlgWithName(route::UIGuildHall, {}, Layer::_view);
    }
}

void seeOff() {
    g_showTipsById(kNoLongerAMember);
    // Whatever guild screen is open shows a guild that is no longer the player's, and its requests would be refused.
    closeGroup(route::kClosedOnLeavingTheGuild);
    g_openDlgWithName(route::UIGuildCreate, {}, Layer::_view);
}

void follow(GuildChange change) {
    switch (change) {
        case GuildChange::Joined: return welcome();
        case GuildChange::Removed: return seeOff();
        case GuildChange::Dissolved: return g_showTipsById(kDissolved);
        case GuildChange::Left:
            closeGroup(route::kClosedOnLeavingTheGuild);
            g_openDlgWithName(route::UIGuildCreate, {}, Layer::_view);
            return g_showTipsById(kLeft);
    }
}

const RegisterCacheSubscriber membership{[] { return GuildCache::current().membershipChanged.connect(follow); }};

}  // namespace
}  // namespace tarn

// A rise in the player's power is celebrated with a popup, except on the hero screen, which celebrates its own hero.
#include "cache/PlayerCache.h"
#include "heroes/rules/Roster.h"
#include "screens/Navigation.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {

void celebrate(const PlayerRecord& before) {
    if (!powerGain(before.fightpower, g_player.fightpower) || isScreenOpen(route::UIMyHero)) return;
    g_openDlgWithName(route::UIFightUp, {before.fightpower, g_player.fightpower}, Layer::_tips);
}

const RegisterCacheSubscriber powerRise{[] { return PlayerCache::current().updated.connect(celebrate); }};

}  // namespace
}  // namespace tarn

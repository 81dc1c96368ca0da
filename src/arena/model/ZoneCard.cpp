/*
 * Builds a player card from the zone's look reply by copying the actor's fields, then the heroes
 * and items.
 */
#include "arena/model/ZoneCard.h"

namespace tarn {

std::shared_ptr<const player::MSG_PLAYER_LOOK_RESP> zoneCardOf(const zone::MSG_ZONE_ARENA_LOOK_RESP& look) {
    auto card = std::make_shared<player::MSG_PLAYER_LOOK_RESP>();
    const zone::Actor& actor = look.actor();
    card->set_playerid(0);
    card->set_name(actor.name());
    card->set_lv(actor.lv());
    // The head id goes into the card's config id; the two messages name several fields
    // differently.
    card->set_configid(actor.headid());
    card->set_headframe(actor.frameid());
    card->set_fightpower(actor.power());
    card->set_factionid(actor.factionid());
    card->set_factionname(actor.factionname());
    card->set_modelid(actor.modelid());
    card->set_titleid(actor.title());
    card->set_serverid(actor.serverid());
    *card->mutable_hero() = look.hero();
    *card->mutable_item() = look.item();
    // The card holds its own copies, so it outlives the reply it was made from.
    return card;
}

}  // namespace tarn

// A role's basic records, the allowances of its day, and the commands with which a test arranges and reads it.
#include <google/protobuf/text_format.h>

#include "data/rules/Vip.h"
#include "localserver/core/Control.h"
#include "localserver/core/World.h"
#include "localserver/features/Guilds.h"
#include "localserver/features/Login.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "simulator/HeroStats.h"

namespace tarn::server {
namespace {

using google::protobuf::TextFormat;

hero::MSG_HERO_BAG_RESP listHeroes(Role& role) {
    hero::MSG_HERO_BAG_RESP reply;
    for (const auto& [id, hero] : role.heroes.all()) *reply.add_hero() = hero;
    return reply;
}

item::MSG_ITEM_BAG_RESP listItems(Role& role) {
    item::MSG_ITEM_BAG_RESP reply;
    for (const auto& [id, item] : role.items.all()) *reply.add_item() = item;
    return reply;
}

hero::MSG_HERO_HANDBOOK_RESP showHandbook(Role& role) {
    return role.store.record<hero::MSG_HERO_HANDBOOK_RESP>();
}

// Works on a copy of the stored record, so blanking an id here leaves the saved lineup as it was.
// A hero that the role no longer owns becomes 0 and is not removed, which keeps the other heroes
// in their places: ids 5, 9, 7 with hero 9 gone are sent as 5, 0, 7.
lineup::MSG_LINEUP_LIST_RESP listLineups(Role& role) {
    auto reply = role.store.record<lineup::MSG_LINEUP_LIST_RESP>();
    for (lineup::Lineup& lineup : *reply.mutable_lineups()) {
        for (uint64_t& id : *lineup.mutable_heroid()) id = role.heroes.contains(id) ? id : 0;
    }
    return reply;
}

player::MSG_PLAYER_GETGUIDE_RESP showGuide(Role& role) {
    player::MSG_PLAYER_GETGUIDE_RESP reply;
    reply.set_guide1(role.player.guidid());
    reply.set_guide2(role.player.guidid2());
    return reply;
}

player::MSG_PLAYER_GUIDID_RESP saveGuide(Role& role, const player::MSG_PLAYER_GUIDID_REQ& request) {
    role.player.set_guidid(request.guidid());
    role.player.set_guidid2(request.guidid2());
    return {};
}

// The unnamed first parameter is the role that asks; everything in the reply is read from the role
// that it names. The guild fields stay unset when that player belongs to no guild.
player::MSG_PLAYER_LOOK_RESP look(Role&, const player::MSG_PLAYER_LOOK_REQ& request) {
    Role& other = World::current().role(request.playerid());
    const player::Player& player = other.player;
    // The lineup type arrives as a plain number, so it is checked against the enum before the cast
    // further down relies on it.
    require(lineup::LINEUPTYPE_IsValid(static_cast<int>(request.linetype())));

    player::MSG_PLAYER_LOOK_RESP reply;
    reply.set_playerid(player.id());
    reply.set_name(player.name());
    reply.set_lv(player.lv());
    reply.set_viplv(other.vipLevel());
    reply.set_configid(player.configid());
    reply.set_headframe(player.head_frame());
    reply.set_modelid(player.modelid());
    reply.set_titleid(player.title());
    reply.set_fightpower(player.fightpower());
    if (const faction::Faction* guild = guildOfMember(player.id())) {
        reply.set_factionid(guild->id());
        reply.set_factionname(guild->name());
    }
    reply.set_serverid(player.serverid());
    reply.set_servername(serverName(player.serverid()));
    reply.set_instance(player.instance());
    reply.set_linetype(request.linetype());
    for (const hero::Hero* hero : heroesOf(other, lineupOf(other, lineup::LINEUPTYPE(request.linetype())))) {
        *reply.add_hero() = *hero;
        // A hero holds only the ids of its runes, and those items lie in the other player's bag,
        // so they travel with the reply. An id of 0 is an empty hole and has no item to look up.
        for (const uint64_t rune : hero->rune_hole()) {
            if (rune != 0) *reply.add_item() = other.items.at(rune);
        }
    }
    return reply;
}

void grantHeroesToDeveloper(Role& role, const hero::MSG_HERO_DEBUG_REQ& request) {
    for (const uint32_t configId : request.configid()) addHero(role, static_cast<int>(configId));
}

// Runs at the turn of the day and sets the counters from the VIP level held at that moment. Counts
// of what was used or bought go back to 0, while the fast battles and tower attempts are filled up
// to what the level allows.
void renewAllowances(Role& role) {
    const auto allowance = [&](VipPrivilege privilege) { return vipCount(privilege, role.vipLevel()); };
    player::Player& player = role.player;
    player.set_fast_free_count(0);
    // One counter covers both kinds of fast battle: with 2 free and 3 buyable ones it starts at 5.
    // The price beside it is that of the first purchase, since none has been made yet today.
    player.set_fast_count(allowance(VipPrivilege::FreeFastBattles) + allowance(VipPrivilege::BuyableFastBattles));
    player.set_fast_cost(nextPurchasePrice(PriceLadder::FastBattle, 0));
    player.set_tower_curr_count(allowance(VipPrivilege::FreeTowerAttempts));
    player.set_tower_buy_count(0);
    // The chaos realm's allowance is its level's own row, with no base added.
    const auto chaosFree = vipRow(VipPrivilege::FreeChaosChallenges, role.vipLevel());
    // A level without a row of its own gets no free challenges.
    player.set_chaos_free_count(chaosFree ? chaosFree->value() : 0);
    player.set_chaos_buy_count(0);
    player.set_rank_free_atk_num(0);
    player.set_friend_apply_count(0);
    player.set_buy_gold_count(0);
    player.set_warreportpraise(0);
    player.set_enliven(0);
    player.set_enliven_award(0);
}

Role& currentRole() {
    return World::current().currentRole();
}

ItemCount itemCountOf(const Arguments& arguments) {
    return {static_cast<int>(arguments.number(0)), arguments.number(1)};
}

// Finds a field by its name in the protobuf descriptor, so the get and set commands need no list
// of fields. Repeated fields are turned away because both commands handle a single value. The
// reference stays valid, as the descriptor lives as long as the program.
const google::protobuf::FieldDescriptor& playerField(const std::string& name) {
    const auto* field = player::Player::descriptor()->FindFieldByName(name);
    if (!field || field->is_repeated()) fail("the player record has no plain field {}", name);
    return *field;
}

std::string getField(const Arguments& arguments) {
    const auto& field = playerField(arguments.word(0));
    // The name is returned raw, since the text format would put it in quotes and escape its
    // non-ASCII characters.
    if (field.name() == "name") return currentRole().player.name();
    std::string text;
    // Index -1 is what protobuf expects for a field that is not repeated.
    TextFormat::PrintFieldValueToString(currentRole().player, &field, -1, &text);
    return text;
}

std::string setField(const Arguments& arguments) {
    const auto& field = playerField(arguments.word(0));
    // A name goes through the same claim as a player's own rename instead of being written
    // straight into the record. It takes the whole rest of the line, so it may hold spaces; other
    // fields take one word in protobuf's text format.
    if (field.name() == "name") {
        claimName(currentRole(), arguments.rest(1));
    } else if (!TextFormat::ParseFieldValueFromString(arguments.word(1), &field, &currentRole().player)) {
        fail("{} cannot be {}", field.name(), arguments.word(1));
    }
    return {};
}

/// A player grown to the level as a player grows: the heroes of the lineup come up with the player, so that the
/// power that the samples show follows the level that they show.
std::string growPlayer(const Arguments& arguments) {
    Role& role = currentRole();
    const int level = static_cast<int>(arguments.number(0));
    role.player.set_lv(level);
    for (const hero::Hero* lined : heroesOf(role, lineupOf(role))) {
        // The lineup gives read-only heroes, so each one is fetched again by its id for editing.
        // Heroes already at or above the level are left alone: growing to 50 raises a hero of
        // level 40 but does not lower one of 60.
        hero::Hero& hero = role.heroes.edit(lined->id());
        if (static_cast<int>(hero.lv()) < level) sim::raiseHero(hero, level);
    }
    return {};
}

// Answers with the new hero's id, so that a test can refer to it in later commands. Without a
// second argument the hero keeps the level that addHero gave it.
std::string giveHero(const Arguments& arguments) {
    hero::Hero& hero = addHero(currentRole(), static_cast<int>(arguments.number(0)));
    if (arguments.size() > 1) sim::raiseHero(hero, static_cast<int>(arguments.number(1)));
    return std::to_string(hero.id());
}

// The message is named without its "MSGID_" prefix, and the remaining text fills its fields. It
// goes to every session that is in the scene, not just to that of the current role.
std::string pushMessage(const Arguments& arguments) {
    const auto ids = allMessageIds();
    const auto named = std::ranges::find(ids, "MSGID_" + arguments.word(0), &NamedMessageId::name);
    if (named == ids.end()) fail("the server sends no message {}", arguments.word(0));
    const auto message = serverMessageFromText(named->id, arguments.rest(1));
    for (Session* session : World::current().sessions) {
        if (session->inScene) session->sendPacket(encodePacket(named->id, serializePayload(*message)));
    }
    return {};
}

const Feature kPlayer([](Registry& on) {
    on.request(listHeroes);
    on.request(listItems);
    on.request(grantHeroesToDeveloper);
    on.fallbacks([&] {
        on.request(showHandbook);
        on.request(listLineups);
        on.request(showGuide);
        on.request(saveGuide);
        on.request(look);
    });
    on.newDay(renewAllowances);

    on.command("grant ITEM COUNT", [](const Arguments& arguments) {
        grant(currentRole(), itemCountOf(arguments));
        return "";
    });
    on.command("take ITEM COUNT", [](const Arguments& arguments) {
        charge(currentRole(), itemCountOf(arguments));
        return "";
    });
    on.command("count ITEM", [](const Arguments& arguments) {
        return std::to_string(amountOf(currentRole(), static_cast<int>(arguments.number(0))));
    });
    on.command("hero HERO [LEVEL]", giveHero);
    on.command("grow LEVEL", growPlayer);
    on.command("get PLAYER_FIELD", getField);
    on.command("set PLAYER_FIELD VALUE", setField);
    on.command("push MESSAGE [FIELDS]", pushMessage);
});

}  // namespace
}  // namespace tarn::server

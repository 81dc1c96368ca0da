/*
 * Creates and removes a role's heroes, works out their skills, attributes and power, and keeps the
 * lineups that name them. Edits to a hero mark it as touched; refreshChangedHeroes recomputes the
 * touched ones and then sums the main lineup into the player's power, in that order because the
 * sum reads the fresh values. Lineups and gear refer to a hero by id, with 0 for none, so removing
 * one has to clear both.
 */
#include "localserver/role/Heroes.h"

#include "data/rules/Formations.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "localserver/core/Feature.h"

namespace tarn::server {
namespace {

constexpr int kRuneSlots = 2;
constexpr int kEquipmentSlots = 4;
constexpr int kTalentSlots = 3;
constexpr int kSoulLocked = -1;
constexpr int kFirstFormation = 1;

void refreshHero(Role& role, hero::Hero& hero) {
    sim::refreshSkills(hero);
    AttributeTotals totals = sim::grownAttributes(hero);
    // Equipment slots hold item kinds, whose attributes come from the table. Rune slots hold ids
    // of the role's own items, since each rune carries its own properties.
    for (const uint32_t equipment : hero.equip_hole()) {
        if (equipment != 0) addAttributes(totals, g_tab<TAB_Item>(equipment)->u_AttributeID);
    }
    for (const uint64_t rune : hero.rune_hole()) {
        if (rune == 0) continue;
        for (const item::RuneProp& prop : role.items.at(rune).prop()) addAttribute(totals, prop.id(), prop.value());
    }
    // Registered bonuses see the totals with gear and runes already in them, and must run before
    // setAttributes stores the result.
    for (const auto& addBonus : Registry::all().heroBonuses) addBonus(role, hero, totals);
    sim::setAttributes(hero, totals);
}

void noteInHandbook(Role& role, const hero::Hero& hero) {
    auto& entries = *role.store.record<hero::MSG_HERO_HANDBOOK_RESP>().mutable_handlist();
    // One entry for each kind: a second copy of a hero leaves the first entry and its star as they
    // are.
    if (std::ranges::count(entries, hero.configid(), &hero::HandBook::configid) > 0) return;
    hero::HandBook& entry = *entries.Add();
    entry.set_configid(hero.configid());
    entry.set_star(hero.star());
}

}  // namespace

hero::Hero& addHero(Role& role, int configId) {
    const TAB_Hero& kind = *g_tab<TAB_Hero>(configId);
    hero::Hero& hero = role.heroes.add(role.newInstanceId());
    hero.set_configid(configId);
    hero.set_lv(1);
    hero.set_star(kind.InitialStar);
    // Slots are filled up front so that each index exists. In rune and equipment slots 0 means
    // empty, while soul slots start at -1, locked.
    hero.mutable_rune_hole()->Resize(kRuneSlots, 0);
    hero.mutable_equip_hole()->Resize(kEquipmentSlots, 0);
    hero.mutable_soul_hole()->Resize(kEquipmentSlots, kSoulLocked);
    hero.mutable_learn_skill()->Resize(kTalentSlots, 0);
    noteInHandbook(role, hero);
    return hero;
}

void refreshChangedHeroes(Role& role) {
    for (const uint64_t id : role.heroes.touchedIds()) refreshHero(role, role.heroes.edit(id));
    // Summed even when no hero was touched, because the lineup itself may have changed; saveLineup
    // relies on this.
    int64_t power = 0;
    for (const hero::Hero* hero : heroesOf(role, lineupOf(role))) power += hero->fight();
    role.player.set_fightpower(power);
}

void refreshHeroes(Role& role) {
    // The edit changes nothing itself; it only marks the hero as touched for the refresh below.
    for (const auto& [id, hero] : role.heroes.all()) role.heroes.edit(id);
    refreshChangedHeroes(role);
}

lineup::Lineup lineupOf(Role& role, lineup::LINEUPTYPE type) {
    for (const lineup::Lineup& saved : role.store.record<lineup::MSG_LINEUP_LIST_RESP>().lineups()) {
        if (saved.lineuptype() == type) return saved;
    }
    // Recurses once at most, as the main type returns an empty lineup when none is saved. A
    // fallback keeps its own type, so set the type before saving it for another mode.
    return type == lineup::LEVEL ? lineup::Lineup() : lineupOf(role);
}

std::vector<const hero::Hero*> heroesOf(const Role& role, const lineup::Lineup& lineup) {
    std::vector<const hero::Hero*> heroes;
    for (const uint64_t id : lineup.heroid()) {
        if (role.heroes.contains(id)) heroes.push_back(&role.heroes.at(id));
    }
    return heroes;
}

void removeHero(Role& role, uint64_t heroId) {
    for (const auto& [id, record] : role.items.all()) {
        if (record.heroid() == heroId) role.items.edit(id).set_heroid(0);
    }
    auto& lineups = role.store.record<lineup::MSG_LINEUP_LIST_RESP>();
    bool changed = false;
    for (lineup::Lineup& lineup : *lineups.mutable_lineups()) {
        for (int cell = 0; cell < lineup.heroid_size(); ++cell) {
            if (lineup.heroid(cell) != heroId) continue;
            // Zeroed, not erased, so that the others keep their cells: 5, 7, 9 without 7 becomes
            // 5, 0, 9.
            lineup.set_heroid(cell, 0);
            changed = true;
        }
    }
    role.heroes.remove(heroId);
    if (changed) role.push(lineups);
}

void saveLineup(Role& role, const lineup::Lineup& lineup) {
    auto& lineups = *role.store.record<lineup::MSG_LINEUP_LIST_RESP>().mutable_lineups();
    const auto saved = std::ranges::find(lineups, lineup.lineuptype(), &lineup::Lineup::lineuptype);
    (saved != lineups.end() ? *saved : *lineups.Add()) = lineup;
    refreshChangedHeroes(role);
}

void lineUpStrongest(Role& role) {
    // The choice below reads each hero's power, which a hero just added or raised does not have up
    // to date yet.
    refreshChangedHeroes(role);
    std::vector<LineupCandidate> roster;
    for (const auto& [id, hero] : role.heroes.all()) {
        roster.push_back({static_cast<int64_t>(id), static_cast<int>(hero.configid()), hero.fight()});
    }
    lineup::Lineup lineup;
    lineup.set_lineuptype(lineup::LEVEL);
    lineup.set_formationid(kFirstFormation);
    for (const int64_t id : automaticLineup(*g_tab<TAB_Arrangment>(kFirstFormation), roster)) lineup.add_heroid(id);
    saveLineup(role, lineup);
}

}  // namespace tarn::server

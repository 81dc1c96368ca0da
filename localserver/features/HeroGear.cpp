// What heroes wear: equipment by kind, one piece a slot, and runes by record. A worn piece is a record of its own
// that names its hero; taken off, it joins the unworn stack of its kind again.
#include "data/LocalData.h"
#include "data/rules/Attributes.h"
#include "data/rules/EquipmentSets.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/Items.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "proto/hero.pb.h"
#include "proto/resonate.pb.h"

namespace tarn::server {
namespace {
constexpr int kEquipmentSlots = 4;
constexpr int kRuneSlots = 2;

hero::Hero& heroWithSlots(Role& role, uint64_t id) {
    hero::Hero& hero = role.heroes.edit(id);
    while (hero.equip_hole_size() < kEquipmentSlots) hero.add_equip_hole(0);
    while (hero.rune_hole_size() < kRuneSlots) hero.add_rune_hole(0);
    return hero;
}

const TAB_Hero& rowOf(const hero::Hero& hero) {
    const auto row = g_tab<TAB_Hero>(hero.configid());
    require(bool(row), msg::ERR_NO_HERO);
    return *row;
}

/// The item type that the slot takes.
int slotKind(const hero::Hero& hero, uint32_t slot) {
    const TAB_Hero& row = rowOf(hero);
    require(slot >= 1 && slot <= kEquipmentSlots && slot <= row.u_Equip.size());
    return row.u_Equip[slot - 1];
}

uint64_t unwornRecordOf(const Role& role, int configid) {
    for (const auto& [id, record] : role.items.all()) {
        if (std::cmp_equal(record.configid(), configid) && record.heroid() == 0 && record.count() > 0) return id;
    }
    return 0;
}

uint64_t wornRecordOf(const Role& role, uint64_t heroId, int configid) {
    for (const auto& [id, record] : role.items.all()) {
        if (std::cmp_equal(record.configid(), configid) && record.heroid() == heroId) return id;
    }
    return 0;
}

void takeOffEquipment(Role& role, hero::Hero& hero, uint32_t slot) {
    const int worn = static_cast<int>(hero.equip_hole(static_cast<int>(slot) - 1));
    if (worn == 0) return;
    if (const uint64_t record = wornRecordOf(role, hero.id(), worn)) role.items.remove(record);
    grant(role, {worn, 1});
    hero.set_equip_hole(static_cast<int>(slot) - 1, 0);
}

void putOnEquipment(Role& role, hero::Hero& hero, uint32_t slot, int configid) {
    const uint64_t stack = unwornRecordOf(role, configid);
    require(stack != 0, msg::ERR_ITEM_NOT_ENOUGH);
    takeOffEquipment(role, hero, slot);
    // Taking the old piece off may have grown the stack, but never emptied it.
    consume(role, unwornRecordOf(role, configid), 1);
    item::Item& worn = role.items.add(role.newInstanceId());
    worn.set_configid(configid);
    worn.set_count(1);
    worn.set_heroid(hero.id());
    hero.set_equip_hole(static_cast<int>(slot) - 1, configid);
}

hero::MSG_HERO_ATTACH_EQUIPMENT_RESP attachEquipment(Role& role, const hero::MSG_HERO_ATTACH_EQUIPMENT_REQ& request) {
    hero::Hero& hero = heroWithSlots(role, request.heroid());
    const auto piece = g_tab<TAB_Item>(request.itemid());
    require(piece && piece->ItemType == slotKind(hero, request.index()), msg::ERR_NO_ITEM);
    putOnEquipment(role, hero, request.index(), piece->id);
    return {};
}

hero::MSG_HERO_DETTACH_EQUIPMENT_RESP detachEquipment(Role& role, const hero::MSG_HERO_DETTACH_EQUIPMENT_REQ& request) {
    hero::Hero& hero = heroWithSlots(role, request.heroid());
    slotKind(hero, request.index());
    require(hero.equip_hole(static_cast<int>(request.index()) - 1) != 0, msg::ERR_NO_ITEM);
    takeOffEquipment(role, hero, request.index());
    return {};
}

/// Into each slot, the unworn piece with the best equipment score, where it beats the one worn.
hero::MSG_HERO_AUTO_ATTACH_EQUIPMENT_RESP attachBest(Role& role,
                                                     const hero::MSG_HERO_AUTO_ATTACH_EQUIPMENT_REQ& request) {
    hero::Hero& hero = heroWithSlots(role, request.heroid());
    bool changed = false;
    for (uint32_t slot = 1; slot <= kEquipmentSlots && slot <= rowOf(hero).u_Equip.size(); ++slot) {
        const int kind = slotKind(hero, slot);
        const int worn = static_cast<int>(hero.equip_hole(static_cast<int>(slot) - 1));
        int best = 0;
        for (const auto& [id, record] : role.items.all()) {
            const auto row = g_tab<TAB_Item>(record.configid());
            if (!row || row->ItemType != kind || record.heroid() != 0 || record.count() == 0) continue;
            if (best == 0 || g_getEquipScore(row->id) > g_getEquipScore(best)) best = row->id;
        }
        if (best == 0 || (worn != 0 && g_getEquipScore(best) <= g_getEquipScore(worn))) continue;
        putOnEquipment(role, hero, slot, best);
        changed = true;
    }
    require(changed, msg::ERR_ITEM_NOT_ENOUGH);
    return {};
}

hero::MSG_HERO_AUTO_DETTACH_EQUIPMENT_RESP detachAll(Role& role,
                                                     const hero::MSG_HERO_AUTO_DETTACH_EQUIPMENT_REQ& request) {
    hero::Hero& hero = heroWithSlots(role, request.heroid());
    for (uint32_t slot = 1; slot <= kEquipmentSlots; ++slot) takeOffEquipment(role, hero, slot);
    return {};
}

hero::MSG_HERO_ATTACH_RUNE_RESP attachRune(Role& role, const hero::MSG_HERO_ATTACH_RUNE_REQ& request) {
    hero::Hero& hero = heroWithSlots(role, request.heroid());
    const TAB_Hero& row = rowOf(hero);
    const uint32_t slot = request.index();
    require(slot >= 1 && slot <= kRuneSlots && slot <= row.u_Rune.size());
    require(row.u_Rune[slot - 1].isOpenAt(static_cast<int>(hero.lv()), static_cast<int>(hero.star())),
            msg::ERR_HERO_LV);
    item::Item& rune = role.items.edit(request.itemid());
    const auto kind = g_tab<TAB_Item>(rune.configid());
    require(kind && isRune(*kind), msg::ERR_NOT_RUNE);
    require(rune.heroid() == 0, msg::ERR_NO_ITEM);
    if (const uint64_t before = hero.rune_hole(static_cast<int>(slot) - 1); before != 0 && role.items.contains(before))
        role.items.edit(before).set_heroid(0);
    rune.set_heroid(hero.id());
    hero.set_rune_hole(static_cast<int>(slot) - 1, rune.id());
    return {};
}

hero::MSG_HERO_DETTACH_RUNE_RESP detachRune(Role& role, const hero::MSG_HERO_DETTACH_RUNE_REQ& request) {
    hero::Hero& hero = heroWithSlots(role, request.heroid());
    const uint32_t slot = request.index();
    require(slot >= 1 && slot <= kRuneSlots);
    const uint64_t worn = hero.rune_hole(static_cast<int>(slot) - 1);
    require(worn != 0, msg::ERR_NO_ITEM);
    if (role.items.contains(worn)) role.items.edit(worn).set_heroid(0);
    hero.set_rune_hole(static_cast<int>(slot) - 1, 0);
    return {};
}

// Talents: a book teaches the first level into an open, empty slot; its ladder raises it; forgetting costs and refunds.

constexpr int kTalentSlots = 3;

hero::Hero& heroWithTalents(Role& role, uint64_t id) {
    hero::Hero& hero = role.heroes.edit(id);
    while (hero.learn_skill_size() < kTalentSlots) hero.add_learn_skill(0);
    return hero;
}

/// The slot's row, open at the hero's star.
const TalentSlot& openTalentSlot(const hero::Hero& hero, uint32_t slot) {
    const TAB_Hero& row = rowOf(hero);
    require(slot >= 1 && slot <= row.u_Talent.size());
    const TalentSlot& talent = row.u_Talent[slot - 1];
    require(std::cmp_greater_equal(hero.star(), talent.star), msg::ERR_HERO_STAR_MAX);
    return talent;
}

hero::MSG_HERO_LEARN_SKILL_RESP learnTalent(Role& role, const hero::MSG_HERO_LEARN_SKILL_REQ& request) {
    hero::Hero& hero = heroWithTalents(role, request.heroid());
    openTalentSlot(hero, request.index());
    const int at = static_cast<int>(request.index()) - 1;
    require(hero.learn_skill(at) == 0);
    const item::Item& book = role.items.at(request.itemid());
    const auto first = findRow<TAB_LearnSkill>(
        [&](const TAB_LearnSkill& row) { return std::cmp_equal(row.ItemId, book.configid()) && row.Lv == 1; });
    require(bool(first), msg::ERR_NO_ITEM);
    charge(role, first->u_NeedItem);
    hero.set_learn_skill(at, first->SkillId);
    return {};
}

hero::MSG_HERO_LEARN_UP_RESP raiseTalent(Role& role, const hero::MSG_HERO_LEARN_UP_REQ& request) {
    hero::Hero& hero = heroWithTalents(role, request.heroid());
    openTalentSlot(hero, request.index());
    const int at = static_cast<int>(request.index()) - 1;
    const auto current = talentOfSkill(static_cast<int>(hero.learn_skill(at)));
    require(bool(current));
    const auto next = nextTalentLevel(*current);
    require(bool(next), msg::ERR_ITEM_LEVEL_MAX);
    charge(role, next->u_NeedItem);
    hero.set_learn_skill(at, next->SkillId);
    return {};
}

hero::MSG_HERO_LEARN_FORGET_RESP forgetTalent(Role& role, const hero::MSG_HERO_LEARN_FORGET_REQ& request) {
    hero::Hero& hero = heroWithTalents(role, request.heroid());
    openTalentSlot(hero, request.index());
    const int at = static_cast<int>(request.index()) - 1;
    const auto current = talentOfSkill(static_cast<int>(hero.learn_skill(at)));
    require(bool(current));
    charge(role, current->u_Cost);
    hero::MSG_HERO_LEARN_FORGET_RESP reply;
    grant(role, current->u_Forget, reply.mutable_award());
    hero.set_learn_skill(at, 0);
    return reply;
}

// The soul of an equipment slot: opened for a hero of the race, raised for items while the soul and the stars'
// levels of the slot's skill stay below the skill's top, reset for a price with what the raises cost given back.

int soulAt(const hero::Hero& hero, uint32_t slot) {
    require(slot >= 1 && slot <= kEquipmentSlots && std::cmp_less_equal(slot, hero.soul_hole_size()));
    return hero.soul_hole(static_cast<int>(slot) - 1);
}

const TAB_Item& goodPieceAt(const hero::Hero& hero, uint32_t slot) {
    const auto piece = g_tab<TAB_Item>(hero.equip_hole(static_cast<int>(slot) - 1));
    require(piece && piece->Quality >= 5, msg::ERR_NO_ITEM);
    return *piece;
}

hero::MSG_HERO_OPEN_SOUL_RESP openSoul(Role& role, const hero::MSG_HERO_OPEN_SOUL_REQ& request) {
    hero::Hero& hero = heroWithSlots(role, request.heroid());
    require(soulAt(hero, request.position()) == -1);
    goodPieceAt(hero, request.position());
    const auto opening = soulOpeningRow(rowOf(hero).HeroRace, static_cast<int>(request.position()));
    require(opening && !opening->u_Cost.empty());
    require(request.cost_size() == 1 && request.cost(0).costdata_size() == 1);
    const hero::CostData& given = request.cost(0).costdata(0);
    require(given.ctype() == 1 && given.id() != hero.id());
    const hero::Hero& sacrifice = role.heroes.at(given.id());
    require(sacrifice.lock() == 0, msg::ERR_HERO_LOCK);
    require(opening->u_Cost.front().accepts(rowOf(sacrifice).HeroRace, static_cast<int>(sacrifice.star())),
            msg::ERR_HERO_STAR_MAX);
    role.heroes.remove(sacrifice.id());
    hero.set_soul_hole(static_cast<int>(request.position()) - 1, 0);
    return {};
}

hero::MSG_HERO_UPLEVEL_SOUL_RESP raiseSoul(Role& role, const hero::MSG_HERO_UPLEVEL_SOUL_REQ& request) {
    hero::Hero& hero = heroWithSlots(role, request.heroid());
    const int slot = static_cast<int>(request.position());
    const int soul = soulAt(hero, request.position());
    require(soul >= 0);
    const TAB_Item& piece = goodPieceAt(hero, request.position());
    const auto level = soulLevelRow(slot, soul);
    require(level && !level->u_Cost.empty(), msg::ERR_ITEM_LEVEL_MAX);
    require(piece.Star >= level->EffStar, msg::ERR_ITEM_STARLV);
    const TAB_Hero& row = rowOf(hero);
    require(row.u_SkillID.hasNth(slot) && slot <= hero.fixed_skill_size());
    const int64_t top = LocalData::skillModel(row.u_SkillID.nth(slot)).count();
    const int64_t skill = std::max<int64_t>(1, hero.fixed_skill(slot - 1).lv());
    require(soul + skill < top, msg::ERR_ITEM_LEVEL_MAX);
    charge(role, level->u_Cost);
    hero.set_soul_hole(slot - 1, soul + 1);
    return {};
}

hero::MSG_HERO_RESET_SOUL_RESP resetSoul(Role& role, const hero::MSG_HERO_RESET_SOUL_REQ& request) {
    hero::Hero& hero = heroWithSlots(role, request.heroid());
    const int slot = static_cast<int>(request.position());
    const int soul = soulAt(hero, request.position());
    require(soul >= 1);
    const auto level = soulLevelRow(slot, soul);
    require(level && level->u_Recast);
    charge(role, *level->u_Recast);
    std::vector<ItemCount> refund;
    for (int spent = 0; spent < soul; ++spent) {
        for (const ItemCount& paid : soulLevelRow(slot, spent)->u_Cost) refund.push_back(paid);
    }
    hero::MSG_HERO_RESET_SOUL_RESP reply;
    grant(role, refund, reply.mutable_award());
    hero.set_soul_hole(slot - 1, 0);
    return reply;
}

// What a long-time player has grown beyond the level that all the raised heroes share, on heroes outside the main
// lineup and the tower. Each has climbed to the star that wakes the equipment souls, which opens a talent slot too,
// and keeps a copy of itself for its next star. The first of them wears the best pieces, has taken the breakthroughs
// that its star allows, so that its level's cap is its star's, has opened its first soul and raised it once, and has
// learned a talent; the others have reached the cap of their break level, waiting for the breakthrough, and have
// opened no soul and learned nothing yet.

constexpr int kVeteranLevel = 100;
constexpr int kSoulStar = 10;
constexpr int kFixedSkills = 4;

/// The first level of the first book in the table.
int firstTalent() {
    const auto first = findRow<TAB_LearnSkill>([](const TAB_LearnSkill& row) { return row.Lv == 1; });
    require(bool(first));
    return first->SkillId;
}

/// At `star`, its break level the highest whose cap it has reached, so that it waits for the next.
void climbTo(hero::Hero& hero, int star) {
    const TAB_Hero& kind = rowOf(hero);
    const auto row = LocalData::getElevateStarInfo(kind.StarID, star);
    require(bool(row));
    hero.set_star(static_cast<uint32_t>(star));
    int breakLevel = 0;
    while (breakLevel < row->MaxBreakLv) {
        const auto next = LocalData::getHeroBreakInfo(kind.BreakID, breakLevel + 1);
        if (!next || next->MaxLevel > static_cast<int>(hero.lv())) break;
        ++breakLevel;
    }
    hero.set_breaklv(static_cast<uint32_t>(breakLevel));
    sim::refreshSkills(hero);
}

/// Each slot in the best piece that the bag holds for it.
void dressInTheBest(Role& role, hero::Hero& hero) {
    for (uint32_t slot = 1; slot <= kEquipmentSlots && slot <= rowOf(hero).u_Equip.size(); ++slot) {
        int best = 0;
        for (const auto& [id, record] : role.items.all()) {
            const auto row = g_tab<TAB_Item>(record.configid());
            if (!row || row->ItemType != slotKind(hero, slot) || record.heroid() != 0 || record.count() == 0) continue;
            if (best == 0 || g_getEquipScore(row->id) > g_getEquipScore(best)) best = row->id;
        }
        if (best != 0) putOnEquipment(role, hero, slot, best);
    }
}

/// Whether the hero can wake its equipment souls at that star and climb on from it.
bool growsSouls(const hero::Hero& hero) {
    return rowOf(hero).u_SkillID.count() == kFixedSkills &&
           LocalData::getElevateStarInfo(rowOf(hero).StarID, kSoulStar + 1);
}

void growVeteranHeroes(Role& role) {
    const std::vector<const hero::Hero*> lineup = heroesOf(role, lineupOf(role));
    const auto& tower = role.store.record<resonate::MSG_RESONATE_INIT_RESP>().resonate();
    // In the order in which they were gained, which no other veteran's hook changes.
    std::vector<uint64_t> grown;
    for (const auto& [id, hero] : role.heroes.all()) {
        if (std::cmp_equal(hero.lv(), kVeteranLevel) && std::ranges::count(lineup, &hero) == 0 &&
            std::ranges::count(tower, id, &resonate::Resonate::heroid) == 0 && growsSouls(hero))
            grown.push_back(id);
    }
    require(!grown.empty());
    for (const uint64_t id : grown) {
        hero::Hero& hero = heroWithTalents(role, id);
        climbTo(hero, kSoulStar);
        heroWithSlots(role, id);
        addHero(role, static_cast<int>(hero.configid()));
    }
    hero::Hero& first = role.heroes.edit(grown.front());
    first.set_breaklv(static_cast<uint32_t>(LocalData::getElevateStarInfo(rowOf(first).StarID, kSoulStar)->MaxBreakLv));
    sim::refreshSkills(first);
    dressInTheBest(role, first);
    first.set_soul_hole(0, 1);
    first.set_learn_skill(0, firstTalent());
    refreshHeroes(role);
}

/// For scripts: a hero at a star that its line has, without the star-up.
std::string setStar(const Arguments& arguments) {
    hero::Hero& hero = World::current().currentRole().heroes.edit(static_cast<uint64_t>(arguments.number(0)));
    require(bool(LocalData::getElevateStarInfo(rowOf(hero).StarID, static_cast<int>(arguments.number(1)))));
    hero.set_star(static_cast<uint32_t>(arguments.number(1)));
    return {};
}

/// The morning's look at the lineup: the best pieces into its slots, and a rune of the finest into each open rune slot.
void wearTheBest(Role& role) {
    for (const hero::Hero* lineup : heroesOf(role, lineupOf(role))) {
        const uint64_t id = lineup->id();
        hero::MSG_HERO_AUTO_ATTACH_EQUIPMENT_REQ equip;
        equip.set_heroid(id);
        try {
            attachBest(role, equip);
        } catch (const Refusal&) {
            // it wears the best already
        }
        for (uint32_t slot = 1; slot <= kRuneSlots && slot <= rowOf(role.heroes.at(id)).u_Rune.size(); ++slot) {
            const hero::Hero& hero = role.heroes.at(id);
            if (hero.rune_hole(static_cast<int>(slot) - 1) != 0 ||
                !rowOf(hero).u_Rune[slot - 1].isOpenAt(static_cast<int>(hero.lv()), static_cast<int>(hero.star())))
                continue;
            const item::Item* finest = nullptr;
            int finestQuality = 0;
            for (const auto& [instance, record] : role.items.all()) {
                const auto kind = g_tab<TAB_Item>(record.configid());
                if (!kind || !isRune(*kind) || record.heroid() != 0 || record.count() == 0) continue;
                if (!finest || kind->Quality > finestQuality) finest = &record, finestQuality = kind->Quality;
            }
            if (!finest) break;
            hero::MSG_HERO_ATTACH_RUNE_REQ rune;
            rune.set_heroid(id);
            rune.set_index(slot);
            rune.set_itemid(finest->id());
            attachRune(role, rune);
        }
    }
}

const Feature kHeroGear([](Registry& on) {
    on.newRole([](Role& role) {
        if (role.isVeteran()) growVeteranHeroes(role);
    });
    on.command("star HERO_ID STAR", setStar);
    // The lineup as a morning of play leaves it, for a role whose day is still ahead.
    on.command("dress", [](const Arguments&) {
        wearTheBest(World::current().currentRole());
        return std::string();
    });
    on.request(openSoul);
    on.request(raiseSoul);
    on.request(resetSoul);
    on.request(learnTalent);
    on.request(raiseTalent);
    on.request(forgetTalent);
    on.request(attachEquipment);
    on.request(detachEquipment);
    on.request(attachBest);
    on.request(detachAll);
    on.request(attachRune);
    on.request(detachRune);
    on.morning(wearTheBest);
});

}  // namespace
}  // namespace tarn::server

// The hallows of the five races, the resonance tower and the encyclopedia's biography rewards. Hero growth and the
// companions add their handlers beside.
#include "localserver/role/Heroes.h"

#include "data/rules/Hallows.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SacristyTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/role/Rewards.h"
#include "proto/hallow.pb.h"
#include "proto/resonate.pb.h"

namespace tarn::server {
namespace {

// The hallows.

using Hallows = hallow::MSG_HALLOW_LIST_RESP;

// Declared ahead of the tower's code because openHallow has to refuse a hero that sits in a slot.
resonate::Resonate* slotHolding(Role& role, uint64_t heroId);

// A hallow's config id is the race it serves, and there is at most one for a race, because the
// code that adds one first checks that this returns null. The pointer leads into the stored
// record, so changes through it are kept.
hallow::Hallow* hallowOf(Role& role, uint32_t race) {
    for (hallow::Hallow& held : *role.store.record<Hallows>().mutable_hallow()) {
        if (held.configid() == race) return &held;
    }
    return nullptr;
}

// For handlers that work on a hallow already opened: a race without one fails the request here, so
// they need no null check.
hallow::Hallow& unlockedHallow(Role& role, uint32_t race) {
    hallow::Hallow* held = hallowOf(role, race);
    require(held != nullptr);
    return *held;
}

// Filled by position: race, level, experience, advancement level, star level.
HallowStanding standingOf(const hallow::Hallow& held) {
    return {static_cast<int>(held.configid()), static_cast<int>(held.lv()), held.exp(), static_cast<int>(held.advlv()),
            static_cast<int>(held.starlv())};
}

// A hero missing from the table gives race 0 instead of an error. addHallowBonus looks that up
// like any other race and adds nothing when no hallow has it.
int raceOf(const hero::Hero& hero) {
    const auto row = g_tab<TAB_Hero>(hero.configid());
    return row ? row->HeroRace : 0;
}

Hallows listHallows(Role& role) {
    return role.store.record<Hallows>();
}

hallow::MSG_HALLOW_OPEN_RESP openHallow(Role& role, const hallow::MSG_HALLOW_OPEN_REQ& request) {
    const auto rule = g_tab<TAB_HallowsRule>(request.configid());
    // The race needs a rule, must not have its hallow yet, and takes exactly one hero, which makes
    // the read of index 0 below valid.
    require(rule && !hallowOf(role, request.configid()) && request.heroid_size() == 1);
    const hero::Hero& offered = role.heroes.at(request.heroid(0));
    // A locked hero is never given up, nor one that the tower holds: the client frees it first.
    require(offered.lock() == 0, msg::ERR_HERO_LOCK);
    require(slotHolding(role, offered.id()) == nullptr);
    // The race must match exactly, while the star may be higher than the rule asks.
    require(raceOf(offered) == rule->u_NeedHero.race && std::cmp_greater_equal(offered.star(), rule->u_NeedHero.star),
            msg::ERR_HERO_STAR_MAX);
    // The hero is gone after this line, so the reference to it must not be used below.
    role.heroes.remove(offered.id());
    hallow::Hallow& opened = *role.store.record<Hallows>().add_hallow();
    opened.set_configid(request.configid());
    opened.set_lv(1);
    // Comes after the hallow is in the record, because addHallowBonus reads it from there when it
    // adds to a hero's attributes.
    refreshHeroes(role);
    hallow::MSG_HALLOW_OPEN_RESP reply;
    *reply.mutable_hallow() = opened;
    return reply;
}

hallow::MSG_HALLOW_LEVEL_RESP levelHallow(Role& role, const hallow::MSG_HALLOW_LEVEL_REQ& request) {
    hallow::Hallow& held = unlockedHallow(role, request.configid());
    const auto level = hallowLevelRow(held.configid(), held.lv());
    // A level whose MaxExp is not above 0 is the last one: there is nothing to fill, so the press
    // is refused before it is paid.
    require(level && level->MaxExp > 0, msg::ERR_HANDBOOK_LV_MAX);
    charge(role, level->u_Cost);
    held.set_exp(held.exp() + level->StepExp);
    // Experience beyond the level is carried over. With MaxExp 100 and StepExp 30 a press at 90
    // makes 120, which becomes the next level with 20. One press raises one level at most.
    if (std::cmp_greater_equal(held.exp(), level->MaxExp)) {
        held.set_exp(held.exp() - level->MaxExp);
        held.set_lv(held.lv() + 1);
    }
    refreshHeroes(role);
    hallow::MSG_HALLOW_LEVEL_RESP reply;
    *reply.mutable_hallow() = held;
    return reply;
}

hallow::MSG_HALLOW_ADV_RESP advanceHallow(Role& role, const hallow::MSG_HALLOW_ADV_REQ& request) {
    hallow::Hallow& held = unlockedHallow(role, request.configid());
    // A step is found by race, advancement level and star level together. A step without a cost is
    // the end of the line.
    const auto step = hallowStepRow(held.configid(), held.advlv(), held.starlv());
    require(step && !step->u_Cost.empty(), msg::ERR_HERO_ADVANCE_MAX);
    require(std::cmp_greater_equal(held.lv(), step->NeedHallLv), msg::ERR_HERO_LV_NOT_ENOUGH);
    require(std::cmp_greater_equal(role.player.lv(), step->NeedLv), msg::ERR_PLAYER_LV);
    charge(role, step->u_Cost);
    // Worked out before either level changes, since the lookup needs the old pair. If the star
    // levels of advancement 1 end at 4, a hallow goes from 1/3 to 1/4, and from 1/4 to 2/0.
    const bool nextAdvance = !hallowStepRow(held.configid(), held.advlv(), held.starlv() + 1);
    held.set_advlv(held.advlv() + (nextAdvance ? 1 : 0));
    held.set_starlv(nextAdvance ? 0 : held.starlv() + 1);
    refreshHeroes(role);
    hallow::MSG_HALLOW_ADV_RESP reply;
    *reply.mutable_hallow() = held;
    return reply;
}

hallow::MSG_HALLOW_ADV_RESET_RESP resetHallow(Role& role, const hallow::MSG_HALLOW_ADV_RESET_REQ& request) {
    hallow::Hallow& held = unlockedHallow(role, request.configid());
    // With both at 0 nothing has been advanced, so there is nothing to refund.
    require(held.advlv() > 0 || held.starlv() > 0);
    hallow::MSG_HALLOW_ADV_RESET_RESP reply;
    // The refund is read from the advancement and star levels, so it must come before they are
    // cleared. The hallow's own level and experience stay as they are.
    grant(role, hallowResetRefund(standingOf(held)), reply.mutable_award());
    held.set_advlv(0);
    held.set_starlv(0);
    refreshHeroes(role);
    *reply.mutable_hallow() = held;
    return reply;
}

/// A veteran has raised three of the five sanctums: the first a press short of its next level and a step short of
/// its next advancement level, the second some levels up, the third just unlocked. The last two races still wait for a
/// hero.
void raiseVeteranHallows(Role& role) {
    struct Raised {
        uint32_t race, lv, advlv, starlv;
        bool oneStepShort;
    };
    constexpr Raised kRaised[] = {{1, 30, 1, 4, true}, {2, 3, 0, 0, false}, {3, 1, 0, 0, false}};
    for (const Raised& raised : kRaised) {
        const auto level = hallowLevelRow(static_cast<int>(raised.race), static_cast<int>(raised.lv));
        require(level && !hallowOf(role, raised.race));
        hallow::Hallow& held = *role.store.record<Hallows>().add_hallow();
        held.set_configid(raised.race);
        held.set_lv(raised.lv);
        // Stops one press short: with MaxExp 100 and StepExp 10 the hallow holds 90, and the next
        // press in levelHallow fills the level. The floor of 0 covers a step larger than the
        // level.
        held.set_exp(raised.oneStepShort ? std::max(0, level->MaxExp - level->StepExp) : 0);
        held.set_advlv(raised.advlv);
        held.set_starlv(raised.starlv);
    }
    refreshHeroes(role);
}

void addHallowBonus(Role& role, const hero::Hero& hero, AttributeTotals& totals) {
    // The hallow of the hero's own race adds its attributes to the totals. Without one they are
    // left as they were.
    const hallow::Hallow* held = hallowOf(role, raceOf(hero));
    if (!held) return;
    for (const AttributeTotal& gain : hallowAttributes(standingOf(*held))) addAttribute(totals, gain.id, gain.value);
}

// The resonance tower. A hero in a slot takes the lowest level of the base heroes; its own is kept to give back.

using Tower = resonate::MSG_RESONATE_INIT_RESP;
constexpr int kBaseHeroes = 5;

// The own level lives in the role's store, apart from the slot. attach writes it, previewLeaving
// reads it, and detach gives it back and clears it, so each must build the key here.
std::string ownLevelKey(uint64_t heroId) {
    return fmt::format("resonance.level.{}", heroId);
}

// Finds a slot by its number, and gives null for one not opened yet.
resonate::Resonate* slotOf(Role& role, uint32_t slot) {
    for (resonate::Resonate& held : *role.store.record<Tower>().mutable_resonate()) {
        if (held.configid() == slot) return &held;
    }
    return nullptr;
}

// Empty slots carry hero id 0, so asking for 0 finds an empty slot. Callers that take the id from
// a request have to mind that, as detach does.
resonate::Resonate* slotHolding(Role& role, uint64_t heroId) {
    for (resonate::Resonate& held : *role.store.record<Tower>().mutable_resonate()) {
        if (held.heroid() == heroId) return &held;
    }
    return nullptr;
}

void pushSlot(Role& role, const resonate::Resonate& slot) {
    resonate::MSG_RESONATE_UPDATE_RESP update;
    *update.mutable_resonate() = slot;
    role.push(update);
}

/// The strongest heroes outside the tower, by level.
std::vector<uint64_t> chooseBaseHeroes(Role& role) {
    std::vector<const hero::Hero*> candidates;
    for (const auto& [id, hero] : role.heroes.all()) {
        // Heroes in slots have a borrowed level. Counting them would let the tower's level feed on
        // itself.
        if (!slotHolding(role, id)) candidates.push_back(&hero);
    }
    std::ranges::sort(candidates, [](const hero::Hero* a, const hero::Hero* b) {
        // The higher level comes first, and the ids are crossed over so that equal levels put the
        // smaller id first. Of heroes 7 and 9, both at level 50, 7 leads, since (50, 9) is greater
        // than (50, 7).
        return std::pair(a->lv(), b->id()) > std::pair(b->lv(), a->id());
    });
    std::vector<uint64_t> ids;
    // A role with fewer candidates gets a shorter list.
    for (const hero::Hero* hero : candidates | std::views::take(kBaseHeroes)) ids.push_back(hero->id());
    return ids;
}

uint32_t resonanceLevel(Role& role, std::span<const uint64_t> base) {
    // Zero stands for no level seen yet. Base heroes at 80, 75, 60, 60 and 52 give 52, and an
    // empty list gives 0.
    uint32_t lowest = 0;
    for (const uint64_t id : base) {
        const uint32_t level = role.heroes.at(id).lv();
        lowest = lowest == 0 ? level : std::min(lowest, level);
    }
    return lowest;
}

Tower showTower(Role& role) {
    Tower& tower = role.store.record<Tower>();
    // The first slot is there from the first look at the tower, without a charge.
    if (tower.resonate_size() == 0) tower.add_resonate()->set_configid(1);
    const std::vector<uint64_t> base = chooseBaseHeroes(role);
    // The base heroes are chosen anew at each showing and replace the stored list, so the list
    // follows later changes of level.
    tower.mutable_hero()->Assign(base.begin(), base.end());
    return tower;
}

resonate::MSG_RESONATE_GRID_RESP openSlot(Role& role, const resonate::MSG_RESONATE_GRID_REQ& request) {
    Tower& tower = role.store.record<Tower>();
    const auto row = g_tab<TAB_Resonance>(request.configid());
    // Slots open strictly in order, which keeps the slot count equal to the highest number. With
    // two open, only 3 is accepted.
    require(row && std::cmp_equal(request.configid(), tower.resonate_size() + 1));
    // A row without a key opens its slot for free.
    if (row->u_ClearKey) charge(role, *row->u_ClearKey);
    resonate::Resonate& opened = *tower.add_resonate();
    opened.set_configid(request.configid());
    pushSlot(role, opened);
    return {};
}

resonate::MSG_RESONATE_ATTACHE_RESP attach(Role& role, const resonate::MSG_RESONATE_ATTACHE_REQ& request) {
    resonate::Resonate* slot = slotOf(role, request.configid());
    const auto row = g_tab<TAB_Resonance>(request.configid());
    // The slot must be open, empty and done resting since its last hero left.
    require(slot && row && slot->heroid() == 0 && row->restLeft(slot->cooldown(), World::now()) == 0);
    const std::vector<uint64_t> base = chooseBaseHeroes(role);
    // A base hero cannot enter, because its level helps to set the level that the tower lends.
    require(!slotHolding(role, request.heroid()) && std::ranges::count(base, request.heroid()) == 0);
    hero::Hero& hero = role.heroes.edit(request.heroid());
    const auto kind = g_tab<TAB_Hero>(hero.configid());
    require(static_cast<bool>(kind));
    // The own level must be saved before the next line overwrites it, or detach would have nothing
    // to give back.
    role.store.number(ownLevelKey(hero.id())) = hero.lv();
    // The lent level stops at the hero's own maximum: if the lowest base hero is at 120 and this
    // hero's maximum is 100, it gets 100.
    hero.set_lv(std::min<uint32_t>(resonanceLevel(role, base), kind->Maxlv));
    slot->set_heroid(hero.id());
    pushSlot(role, *slot);
    return {};
}

resonate::MSG_RESONATE_PRE_DEATTACH_RESP previewLeaving(Role& role,
                                                        const resonate::MSG_RESONATE_PRE_DEATTACH_REQ& request) {
    require(slotHolding(role, request.heroid()) != nullptr);
    resonate::MSG_RESONATE_PRE_DEATTACH_RESP reply;
    // Applies the same floor of 1 as detach, so the preview shows the level that the hero will
    // really have.
    reply.set_reallv(static_cast<uint32_t>(std::max<int64_t>(1, role.store.number(ownLevelKey(request.heroid())))));
    return reply;
}

/// The unload confirmation asks for every hero that it frees, whether or not it sits in the tower.
resonate::MSG_RESONATE_DEATTACH_RESP detach(Role& role, const resonate::MSG_RESONATE_DEATTACH_REQ& request) {
    resonate::Resonate* slot = slotHolding(role, request.heroid());
    // A hero outside the tower gets a plain reply instead of an error. Id 0 is turned away because
    // it would match an empty slot.
    if (!slot || request.heroid() == 0) return {};
    int64_t& ownLevel = role.store.number(ownLevelKey(request.heroid()));
    // The role may no longer have the hero. Its slot is freed all the same.
    if (role.heroes.contains(request.heroid())) {
        role.heroes.edit(request.heroid()).set_lv(static_cast<uint32_t>(std::max<int64_t>(1, ownLevel)));
    }
    ownLevel = 0;
    slot->set_heroid(0);
    // Stores the moment the rest began, not its end. restLeft works out what remains from this and
    // the present time.
    slot->set_cooldown(static_cast<uint32_t>(World::now()));
    pushSlot(role, *slot);
    return {};
}

/// A veteran's tower holds a hero in its first slot, and has its second opened and free.
void fillVeteranTower(Role& role) {
    Tower& tower = role.store.record<Tower>();
    // The slots are added as 1 and 2 below, which is right only for a tower without slots.
    require(tower.resonate_size() == 0);
    const std::vector<uint64_t> base = chooseBaseHeroes(role);
    const std::vector<const hero::Hero*> lineup = heroesOf(role, lineupOf(role));
    // The first hero gained that has not grown: not one of the base heroes, nor of the main lineup.
    const auto placed = std::ranges::find_if(role.heroes.all(), [&](const auto& entry) {
        const auto& [id, hero] = entry;
        // The lineup is compared by address, so this relies on heroesOf pointing at the role's own
        // heroes and not at copies.
        return hero.lv() == 1 && std::ranges::count(base, id) == 0 && std::ranges::count(lineup, &hero) == 0;
    });
    require(placed != role.heroes.all().end());
    hero::Hero& hero = role.heroes.edit(placed->first);
    // Saves the own level before lending the tower's, in the same order as attach.
    role.store.number(ownLevelKey(hero.id())) = hero.lv();
    hero.set_lv(std::min<uint32_t>(resonanceLevel(role, base), g_tab<TAB_Hero>(hero.configid())->Maxlv));
    resonate::Resonate& first = *tower.add_resonate();
    first.set_configid(1);
    first.set_heroid(hero.id());
    tower.add_resonate()->set_configid(2);
    refreshHeroes(role);
}

resonate::MSG_RESONATE_CLEAN_CD_RESP endRest(Role& role, const resonate::MSG_RESONATE_CLEAN_CD_REQ& request) {
    resonate::Resonate* slot = slotOf(role, request.configid());
    const auto row = g_tab<TAB_Resonance>(request.configid());
    // The rest must still be running, so nobody pays to end one that is already over. attach asks
    // for the opposite.
    require(slot && row && slot->heroid() == 0 && row->restLeft(slot->cooldown(), World::now()) > 0);
    charge(role, row->u_CdClear);
    slot->set_cooldown(0);
    pushSlot(role, *slot);
    return {};
}

// The encyclopedia: a biography's reward, once for each hero ever collected.

hero::MSG_HERO_HANDBOOKREWARD_RESP claimBiography(Role& role, const hero::MSG_HERO_HANDBOOKREWARD_REQ& request) {
    auto& entries = *role.store.record<hero::MSG_HERO_HANDBOOK_RESP>().mutable_handlist();
    const auto entry = std::ranges::find(entries, request.configid(), &hero::HandBook::configid);
    const auto biography = g_tab<TAB_Biography>(request.configid());
    // The reward must not be empty, because front() is read below. The entry must exist and be
    // unclaimed, which is what limits the reward to one payment.
    require(entry != entries.end() && entry->getreward() == 0 && biography && !biography->u_Reward.empty());
    entry->set_getreward(1);
    hero::MSG_HERO_HANDBOOKREWARD_RESP reply;
    reply.set_configid(request.configid());
    grant(role, biography->u_Reward.front(), reply.mutable_award());
    return reply;
}

const Feature kHeroes([](Registry& on) {
    on.request(listHallows);
    on.request(openHallow);
    on.request(levelHallow);
    on.request(advanceHallow);
    on.request(resetHallow);
    on.heroBonus(addHallowBonus);
    on.newRole([](Role& role) {
        // Other new roles start without hallows or tower slots from here.
        if (!role.isVeteran()) return;
        raiseVeteranHallows(role);
        fillVeteranTower(role);
    });

    on.request(showTower);
    on.request(openSlot);
    on.request(attach);
    on.request(previewLeaving);
    on.request(detach);
    on.request(endRest);

    on.request(claimBiography);
    // The resonance slots that the keys held open.
    on.morning([](Role& role) {
        for (;;) {
            const auto configid = static_cast<uint32_t>(role.store.record<Tower>().resonate_size() + 1);
            const auto next = g_tab<TAB_Resonance>(static_cast<int>(configid));
            // Makes the checks that openSlot would fail on, so the loop stops quietly when the
            // table ends or the keys run out. Each pass opens one slot and may spend keys, so the
            // slot number and the amount are read afresh.
            if (!next || (next->u_ClearKey && amountOf(role, next->u_ClearKey->id) < next->u_ClearKey->count)) break;
            resonate::MSG_RESONATE_GRID_REQ open;
            open.set_configid(configid);
            openSlot(role, open);
        }
    });
    on.morning([](Role& role) {
        hero::MSG_HERO_HANDBOOKREWARD_REQ request;
        for (const hero::HandBook& entry : role.store.record<hero::MSG_HERO_HANDBOOK_RESP>().handlist()) {
            const auto biography = g_tab<TAB_Biography>(entry.configid());
            // Entries that claimBiography would refuse are skipped, so one of them does not keep
            // the rest from being claimed.
            if (entry.getreward() != 0 || !biography || biography->u_Reward.empty()) continue;
            request.set_configid(entry.configid());
            claimBiography(role, request);
        }
    });
});

}  // namespace
}  // namespace tarn::server

// The otherworld invasion: a run over the layers of TAB_ConquerMap, each a road of 19 cells walked from the first to
// the last. The cell after the player's is the one to act on and the one after it shows what it holds; acting on it
// moves the player there (a rival or a cave only when beaten) and breaks the cell left behind. The heroes of the run
// are the role's own and those hired on the way; their wounds last until a pool, an altar or a potion mends them.
// Every run begins again at the day's start.
#include <algorithm>

#include "data/tables/HeroTables.h"
#include "data/tables/InvasionTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "proto/planewar.pb.h"
#include "simulator/HeroStats.h"

namespace tarn::server {
namespace {
constexpr int kFightType = 3002;
constexpr int kCells = 19;
// Life and wounds are counted in parts of ten thousand: a wound of 0 is an unhurt hero, one of
// 10000 or more a fallen one.
constexpr int64_t kFullHp = 10000;
// What each fighter takes from a battle won. Starting unhurt, a hero stands after six victories
// (9000) and falls with the seventh (10500).
constexpr int64_t kWinWound = 1500;
// The same for a battle lost: one defeat leaves an unhurt hero 4000 of life, a second one fells
// him.
constexpr int64_t kLossWound = 6000;
// A rival's Coefficient is measured against this, so 10000 keeps the player's own level.
constexpr int kStrengthScale = 10000;
constexpr int kGold = 8001;
constexpr int kBadges = 8010;
constexpr int kPotion = 1016;
constexpr int kRelicChoices = 3;
// The tower_process that a player needs to go from layer 2 to layer 4 rather than to 3.
constexpr int kHardLayerFloors = 300;
// Ids of hired heroes are built on this base from the layer, the cell and the place in the offer.
constexpr uint64_t kHiredIds = 7'000'000'000;
/// The row of TAB_ConquerRegister of a cell that holds nothing.
constexpr uint32_t kEmptyCell = 1;

// The cells around the player go through these in the order dark, shown, selectable, occupied,
// out, which is not the order of the numbers.
enum Status { kDark = 0, kOut = 1, kOccupied = 2, kSelectable = 3, kShown = 4 };
// The values are those of Type in TAB_ConquerRegister, which layOutLayer copies into a cell as its
// gtype, so they have to agree with the table.
enum Kind { kEmpty = 0, kRival = 1, kHire = 2, kPool = 3, kRevival = 4, kRelics = 5, kShop = 6, kCave = 7 };

// The run is stored as the very message that open sends: the layer, its cells and whether the
// layer's reward has been taken. Wounds, hired heroes and relics are kept apart, so a new layer
// can replace the road without touching them.
planewar::MSG_PLANEWAR_OPEN_RESP& runOf(Role& role) {
    return role.store.record<planewar::MSG_PLANEWAR_OPEN_RESP>("invasion");
}
planewar::MSG_PLANEWAR_HIREHEROLIST_RESP& hiredOf(Role& role) {
    return role.store.record<planewar::MSG_PLANEWAR_HIREHEROLIST_RESP>("invasion.hired");
}
planewar::MSG_PLANEWAR_RELICSLIST_RESP& relicsOf(Role& role) {
    return role.store.record<planewar::MSG_PLANEWAR_RELICSLIST_RESP>("invasion.relics");
}
// Keyed by hero id alone, so own and hired heroes are treated alike.
int64_t& woundOf(Role& role, uint64_t heroId) {
    return role.store.number(fmt::format("invasion.wound/{}", heroId));
}
// Wounds are added up without a cap, for instance 9000 + 6000 = 15000, so the life is held at 0
// here.
int64_t lifeOf(Role& role, uint64_t heroId) {
    return std::max<int64_t>(0, kFullHp - woundOf(role, heroId));
}

/// Every hero of the run, own and hired.
std::vector<uint64_t> runHeroes(Role& role) {
    std::vector<uint64_t> ids;
    for (const auto& [id, hero] : role.heroes.all()) ids.push_back(id);
    for (const hero::Hero& hired : hiredOf(role).hirelist()) ids.push_back(hired.id());
    return ids;
}

/// A pool heals the living, an altar and a potion raise the fallen too; the potion leaves the living as they are.
void mend(Role& role, bool living, bool fallen) {
    for (const uint64_t id : runHeroes(role)) {
        int64_t& wound = woundOf(role, id);
        // A wound under 10000 marks a living hero, and the matching flag decides. A pool passes
        // true and false, an altar true and true, a potion false and true, so a hero wounded by
        // 9999 gains nothing from a potion.
        if (wound < kFullHp ? living : fallen) wound = 0;
    }
}

/// A hero of a rival or for hire, grown to a level from its row alone.
hero::Hero grownHero(int configid, int level, uint64_t id) {
    // The steps build on one another: the star and the level have to be set before the attributes
    // are computed from the hero at the end.
    hero::Hero hero;
    hero.set_id(id);
    hero.set_configid(static_cast<uint32_t>(configid));
    hero.set_star(static_cast<uint32_t>(g_tab<TAB_Hero>(configid)->InitialStar));
    sim::raiseHero(hero, level);
    sim::refreshSkills(hero);
    sim::setAttributes(hero, sim::grownAttributes(hero));
    return hero;
}

/// Another player of the cast, at the strength of the cell.
void dressRival(Role& role, planewar::Grid& grid, int location) {
    const auto row = g_tab<TAB_ConquerChallenger>(static_cast<int>(grid.configid()));
    const std::vector<uint32_t> cast = castIds();
    // The location picks the cast member, wrapping round: cell 7 with a cast of 5 takes index 2.
    // The same cell gives the same rival while the cast stays as it is.
    Role& other = World::current().role(cast[static_cast<size_t>(location) % cast.size()]);
    planewar::RivalInfo& rival = *grid.mutable_rival();
    rival.set_id(other.player.id());
    rival.set_name(other.player.name());
    rival.set_headid(other.player.configid());
    rival.set_headframe(other.player.head_frame());
    rival.set_lv(other.player.lv());
    // Multiplied before dividing, to keep the fraction: level 50 with a coefficient of 8000 gives
    // 40. Level 1 would come out as 0, so 1 is the least. Without a row the player's own level is
    // used.
    const int level =
        std::max(1, static_cast<int>(role.player.lv()) * (row ? row->Coefficient : kStrengthScale) / kStrengthScale);
    int64_t power = 0;
    const lineup::Lineup saved = lineupOf(other);
    for (int cell = 0; cell < saved.heroid_size(); ++cell) {
        // An empty place or a hero no longer owned is skipped, while the others keep their
        // positions, so the rival's formation may have gaps.
        if (!other.heroes.contains(saved.heroid(cell))) continue;
        const hero::Hero grown = grownHero(static_cast<int>(other.heroes.at(saved.heroid(cell)).configid()), level, 0);
        planewar::RivalHero& hero = *rival.add_heros();
        hero.set_configid(grown.configid());
        hero.set_lv(grown.lv());
        hero.set_star(grown.star());
        hero.set_power(grown.fight());
        hero.set_position(static_cast<uint32_t>(cell + 1));
        for (const int64_t value : {int64_t{0}, kFullHp, kFullHp}) hero.add_value(value);
        power += grown.fight();
    }
    rival.set_power(power);
}

// Draws up to three different relics. Earlier choices are cleared first, since a cell may be given
// an offer more than once.
void offerRelics(planewar::Grid& grid) {
    grid.clear_skillids();
    std::vector<int> ids;
    for (const TAB_ConquerSkill& relic : g_tabSrc<TAB_ConquerSkill>()) ids.push_back(relic.id);
    auto& random = World::current().random;
    for (int n = 0; n < kRelicChoices && !ids.empty(); ++n) {
        // Both bounds can be drawn, hence the size less one. The drawn id is erased below, so it
        // cannot come up again, and a table of two relics gives just two.
        const auto at = ids.begin() + random.between(0, static_cast<int>(ids.size()) - 1);
        grid.add_skillids(static_cast<uint32_t>(*at));
        ids.erase(at);
    }
}

void stockShop(planewar::Grid& grid) {
    struct Offer {
        int item, count, cost, price, limit, discount;
    };
    uint32_t pos = 0;
    // Each row reads item, count, currency, price, limit and discount; a limit of 0 means no
    // limit. A purchase charges the price as written here, and the discount is only passed along
    // with the goods.
    for (const Offer& offer : {Offer{kPotion, 1, kBadges, 120, 3, 8000}, Offer{kGold, 20000, kBadges, 60, 0, 10000},
                               Offer{1006, 1, kBadges, 150, 2, 7500}, Offer{1012, 10, kGold, 30000, 5, 10000}}) {
        planewar::GridGoods& goods = *grid.add_goods();
        // Positions start at 1, because shop() takes 0 as leaving and the number after the last
        // position as entering.
        goods.set_pos(++pos);
        goods.set_itemid(static_cast<uint32_t>(offer.item));
        goods.set_itemnum(static_cast<uint32_t>(offer.count));
        goods.set_costid(static_cast<uint32_t>(offer.cost));
        goods.set_costnum(offer.price);
        goods.set_limitcount(static_cast<uint32_t>(offer.limit));
        goods.set_discount(static_cast<uint32_t>(offer.discount));
    }
}

// Replaces the road with that of another layer, the player on its first cell and the reward not
// yet taken. Wounds, hired heroes and relics carry over; clearing them is up to beginRun.
void layOutLayer(Role& role, int layer) {
    planewar::MSG_PLANEWAR_OPEN_RESP& run = runOf(role);
    const auto road = findRow<TAB_ConquerMap>([layer](const TAB_ConquerMap& row) { return row.Layer == layer; });
    // Checked before the old road is cleared, so asking for an unknown layer leaves the run as it
    // is.
    require(static_cast<bool>(road));
    run.clear_gridlist();
    run.set_layer(static_cast<uint32_t>(layer));
    run.set_bosreward(0);
    for (int location = 1; location <= kCells; ++location) {
        planewar::Grid& grid = *run.add_gridlist();
        const int configid = road->u_Content[static_cast<size_t>(location - 1)].id;
        grid.set_configid(static_cast<uint32_t>(configid));
        grid.set_location(static_cast<uint32_t>(location));
        const auto kind = g_tab<TAB_ConquerRegister>(configid);
        grid.set_gtype(static_cast<uint32_t>(kind ? kind->Type : kEmpty));
        // The same pattern that stepOnto moves along the road: the player's cell, one to act on,
        // one that shows its content, and darkness beyond.
        grid.set_status(location == 1 ? kOccupied : location == 2 ? kSelectable : location == 3 ? kShown : kDark);
        switch (grid.gtype()) {
            case kRival: dressRival(role, grid, location); break;
            case kRelics: offerRelics(grid); break;
            case kShop: stockShop(grid); break;
            case kCave: {
                // Also the key of the monster group, here and again in defendersOf: layer 3 means
                // row 30.
                grid.set_monsterlv(static_cast<uint32_t>(10 * layer));
                const auto group = g_tab<TAB_ConquerCaveMonster>(static_cast<int>(grid.monsterlv()));
                // Only the first monster of the group counts for the life shown; if the group or
                // the monster has no row, it stays 0.
                const auto boss = group ? g_tab<TAB_Monster>(group->u_Monster[0].id) : RowRef<TAB_Monster>();
                int64_t life = 0;
                if (boss) {
                    for (const AttributeValue& each : boss->u_InitialAttribute) {
                        if (each.id == 2) life = each.value;
                    }
                }
                grid.set_monstercurhp(life);
                break;
            }
            case kHire: {
                const auto offer = g_tab<TAB_ConquerEmploy>(configid);
                if (!offer) break;
                // Counts the heroes on offer to tell their ids apart: the third one in cell 5 of
                // layer 2 gets 7000000000 + 2000 + 50 + 3 = 7000002053. The ids of neighbouring
                // cells stay distinct as long as a cell offers at most ten.
                uint64_t n = 0;
                for (const int hero : offer->u_Employ) {
                    *grid.add_hirehero() =
                        grownHero(hero, static_cast<int>(role.player.lv()),
                                  kHiredIds + static_cast<uint64_t>(layer * 1000 + location * 10) + ++n);
                }
                break;
            }
            default: break;
        }
    }
}

void beginRun(Role& role) {
    // Has to come before the hired list is emptied, since runHeroes reads it. Ids of hired heroes
    // repeat from run to run, so a wound left behind would pass to the next hero hired at the same
    // place.
    for (const uint64_t id : runHeroes(role)) woundOf(role, id) = 0;
    runOf(role) = {};
    hiredOf(role) = {};
    relicsOf(role) = {};
    role.store.number("invasion.shopping") = 0;
    layOutLayer(role, 1);
    // Marks the run as today's, which keeps open from starting another one before the next day.
    role.store.number("invasion.day") = World::today();
}

// Locations count from 1. The reference leads into the stored run, so it must not be used after
// layOutLayer has replaced the cells.
planewar::Grid& gridAt(Role& role, uint32_t location) {
    auto& cells = *runOf(role).mutable_gridlist();
    require(location >= 1 && static_cast<int>(location) <= cells.size());
    return cells[static_cast<int>(location) - 1];
}

// The player's place is not stored by itself; it is the cell with the occupied status. With no
// such cell the first one is taken.
int standingAt(Role& role) {
    for (const planewar::Grid& grid : runOf(role).gridlist()) {
        if (grid.status() == kOccupied) return static_cast<int>(grid.location());
    }
    return 1;
}

/// The player steps onto the cell; the one left behind breaks, the next opens and the one after shows.
void stepOnto(Role& role, int location, planewar::MSG_PLANEWAR_UPDATE_GRID_RESP& update) {
    // Read before any status changes, because the occupied cell is what tells where the player
    // stands.
    const int from = standingAt(role);
    // Sets a status and adds a copy of the cell to the update. Places off the road and cells that
    // already have the status are passed over, so the client hears only of real changes.
    const auto change = [&](int at, uint32_t status) {
        if (at < 1 || at > kCells) return;
        planewar::Grid& grid = gridAt(role, static_cast<uint32_t>(at));
        if (grid.status() == status) return;
        grid.set_status(status);
        *update.add_grid() = grid;
    };
    // A step from cell 4 to 5 puts 4 out, occupies 5, opens 6 and shows 7. On the last cell there
    // is no 20 to open, and the change is ignored.
    change(from, kOut);
    change(location, kOccupied);
    change(location + 1, kSelectable);
    // The bound is tested first, because gridAt refuses a location past the end. Only a dark cell
    // is shown, so one already further on is not set back.
    if (location + 2 <= kCells && gridAt(role, static_cast<uint32_t>(location + 2)).status() == kDark)
        change(location + 2, kShown);
}

// Null for an id that is not hired in this run. The pointer leads into the stored list and holds
// only until that list changes.
const hero::Hero* hiredHero(Role& role, uint64_t id) {
    for (const hero::Hero& hero : hiredOf(role).hirelist()) {
        if (hero.id() == id) return &hero;
    }
    return nullptr;
}

/// The living heroes of the mode's lineup.
sim::Team invasionTeam(Role& role) {
    const lineup::Lineup saved = lineupOf(role, lineup::PLANEWAR);
    sim::Team team{
        .id = role.player.id(), .name = role.player.name(), .formationid = static_cast<int>(saved.formationid())};
    for (int cell = 0; cell < saved.heroid_size(); ++cell) {
        const uint64_t id = saved.heroid(cell);
        // An id of 0 is an empty place. Those skipped leave the positions of the others alone, and
        // a saved hero who is neither owned nor hired now drops out as well.
        if (id == 0 || lifeOf(role, id) <= 0) continue;
        if (role.heroes.contains(id)) {
            team.fighters.push_back(sim::fighterOf(role.heroes.at(id), cell + 1));
        } else if (const hero::Hero* hired = hiredHero(role, id)) {
            team.fighters.push_back(sim::fighterOf(*hired, cell + 1));
        }
    }
    // With everyone fallen or no one placed, the fight is refused before anything has changed.
    require(!team.fighters.empty(), msg::ERR_LINEUP_NO_HERO);
    return team;
}

// Cave monsters come from the group for the cell's monster level. A rival's heroes are grown again
// from the configid, level and position kept in the cell, which repeats how dressRival made them.
sim::Team defendersOf(const planewar::Grid& grid) {
    if (grid.gtype() == kCave) {
        const auto group = g_tab<TAB_ConquerCaveMonster>(static_cast<int>(grid.monsterlv()));
        require(static_cast<bool>(group));
        return sim::monsterTeam(group->s_Name, group->u_Monster, group->Formationid);
    }
    sim::Team team{.id = grid.rival().id(), .name = grid.rival().name()};
    for (const planewar::RivalHero& hero : grid.rival().heros()) {
        team.fighters.push_back(
            sim::fighterOf(grownHero(static_cast<int>(hero.configid()), static_cast<int>(hero.lv()), 0),
                           static_cast<int>(hero.position())));
    }
    return team;
}

void fightCell(Role& role, planewar::Grid& grid, planewar::MSG_PLANEWAR_SELETE_RESP& reply,
               planewar::MSG_PLANEWAR_UPDATE_GRID_RESP& update) {
    // Taken before the wounds are dealt, so it names those who really fought.
    const sim::Team attackers = invasionTeam(role);
    const FoughtBattle fought = fight(attackers, defendersOf(grid), kFightType);
    *reply.mutable_data() = fought.data;
    const lineup::Lineup saved = lineupOf(role, lineup::PLANEWAR);
    for (const sim::Fighter& fighter : attackers.fighters) {
        // A fighter carries only his position, which is the lineup index plus one, so the saved
        // lineup leads back to the hero's id.
        const uint64_t id = saved.heroid(fighter.position - 1);
        // Victory hurts too, only less. Heroes who stayed out take no wound.
        woundOf(role, id) += fought.won() ? kWinWound : kLossWound;
    }
    // After a defeat the cell stays selectable, so the player can try again with whoever still
    // lives.
    if (!fought.won()) return;
    int drop = 0;
    // The two kinds of cell find their drop in different tables; without a row the drop stays 0
    // and nothing is granted.
    if (grid.gtype() == kCave) {
        if (const auto row = g_tab<TAB_ConquerCave>(static_cast<int>(grid.configid()))) drop = row->Dropid;
    } else if (const auto row = g_tab<TAB_ConquerChallenger>(static_cast<int>(grid.configid()))) {
        drop = row->Dropid;
        // A beaten rival leaves relics to choose from.
        offerRelics(grid);
    }
    if (drop != 0) grantDrop(role, drop, reply.mutable_award());
    // Read after the drop is granted, so the stored amount includes gold just won.
    runOf(role).set_item_1(amountOf(role, kGold));
    // Comes last, because the update copies the cell as it is now, with the relics just offered in
    // it.
    stepOnto(role, static_cast<int>(grid.location()), update);
}

// The param says what is done. With 4 goods, 5 enters the shop, 1 to 4 buy the goods at that
// position, and 0 leaves it and moves the player onto the cell. Until then the cell stays
// selectable, so several purchases can follow one another.
void shop(Role& role, planewar::Grid& grid, uint64_t param, planewar::MSG_PLANEWAR_SELETE_RESP& reply,
          planewar::MSG_PLANEWAR_UPDATE_GRID_RESP& update) {
    int64_t& shopping = role.store.number("invasion.shopping");
    if (param == static_cast<uint64_t>(grid.goods_size()) + 1) {
        shopping = 1;
        return;
    }
    if (param == 0) {
        shopping = 0;
        return stepOnto(role, static_cast<int>(grid.location()), update);
    }
    // Goods can be bought only after entering, since that is what sets the flag.
    require(shopping != 0);
    const auto found = std::ranges::find(*grid.mutable_goods(), param, &planewar::GridGoods::pos);
    require(found != grid.mutable_goods()->end());
    // A limitcount of 0 allows any number; otherwise a limit of 3 lets a buycount of 2 through and
    // stops at 3.
    require(found->limitcount() == 0 || found->buycount() < found->limitcount(), msg::ERR_INVAILD_REQUEST);
    charge(role, {static_cast<int>(found->costid()), found->costnum()});
    grant(role, {static_cast<int>(found->itemid()), found->itemnum()}, reply.mutable_award());
    // Raised before the cell is copied into the update, so the client sees the new count.
    found->set_buycount(found->buycount() + 1);
    *update.add_grid() = grid;
}

planewar::MSG_PLANEWAR_OPEN_RESP open(Role& role) {
    // A run begins when there is none or when the stored day is not today; otherwise the present
    // one is sent again.
    if (runOf(role).gridlist().empty() || role.store.number("invasion.day") != World::today()) beginRun(role);
    // A copy, so the amounts and the time set below do not enter the stored run.
    planewar::MSG_PLANEWAR_OPEN_RESP reply = runOf(role);
    reply.set_item_1(amountOf(role, kGold));
    reply.set_item_2(amountOf(role, kBadges));
    // Seconds left until the day ends: 18 hours into the day, 86400 - 64800 = 21600.
    reply.set_resettime(World::today() + 24 * 3600 - World::now());
    return reply;
}

// Two cells answer: the one the player stands on, for the relics a rival left there, and the next
// one, to act on what it holds. What the param means depends on the kind of cell: a hero's id, a
// relic's id or a shop position.
planewar::MSG_PLANEWAR_SELETE_RESP select(Role& role, const planewar::MSG_PLANEWAR_SELETE_REQ& request) {
    planewar::Grid& grid = gridAt(role, request.selectpos());
    planewar::MSG_PLANEWAR_SELETE_RESP reply;
    planewar::MSG_PLANEWAR_UPDATE_GRID_RESP update;
    if (grid.status() == kOccupied) {
        // The relics of the rival just beaten.
        require(request.param() == 0 || std::ranges::count(grid.skillids(), request.param()) > 0);
        if (request.param() != 0) relicsOf(role).add_relicsid(static_cast<uint32_t>(request.param()));
        // Taking a relic or declining with 0 both end the choice; after this any other param is
        // refused, as the list is empty.
        grid.clear_skillids();
    } else {
        require(grid.status() == kSelectable);
        const auto location = static_cast<int>(grid.location());
        switch (grid.gtype()) {
            case kRival:
            case kCave: fightCell(role, grid, reply, update); break;
            case kHire: {
                // The param must be the id of a hero offered in this very cell, so no other hero
                // can be hired through it.
                const auto offered = std::ranges::find(grid.hirehero(), request.param(), &hero::Hero::id);
                require(offered != grid.hirehero().end());
                *hiredOf(role).add_hirelist() = *offered;
                stepOnto(role, location, update);
                break;
            }
            case kPool:
            case kRevival:
                // Both kinds heal the living; only the altar raises the fallen as well.
                mend(role, true, grid.gtype() == kRevival);
                stepOnto(role, location, update);
                break;
            case kRelics:
                require(request.param() == 0 || std::ranges::count(grid.skillids(), request.param()) > 0);
                if (request.param() != 0) relicsOf(role).add_relicsid(static_cast<uint32_t>(request.param()));
                stepOnto(role, location, update);
                break;
            case kShop: shop(role, grid, request.param(), reply, update); break;
            // An empty cell asks for nothing and is simply walked onto.
            default: stepOnto(role, location, update); break;
        }
    }
    // A lost battle and entering the shop change no cell, so nothing is pushed for them.
    if (update.grid_size() > 0) role.push(update);
    // Read after the action, so drops and purchases are already counted.
    reply.set_item_1(amountOf(role, kGold));
    reply.set_item_2(amountOf(role, kBadges));
    return reply;
}

// Works on its own copy of the hero, so the real attributes stay untouched. They are replaced by
// two: id 1 for the life left and id 2 for full life, so a wound of 3000 shows as 7000 of 10000.
hero::Hero withLife(Role& role, hero::Hero hero) {
    const int64_t life = lifeOf(role, hero.id());
    hero.clear_attribute();
    for (const auto& [id, value] : {std::pair{1, life}, std::pair{2, kFullHp}}) {
        hero::Attribute& attribute = *hero.add_attribute();
        attribute.set_id(static_cast<uint32_t>(id));
        attribute.set_value(value);
    }
    return hero;
}

planewar::MSG_PLANEWAR_HIREHEROLIST_RESP heroes(Role& role) {
    planewar::MSG_PLANEWAR_HIREHEROLIST_RESP reply;
    for (const auto& [id, hero] : role.heroes.all()) *reply.add_herolist() = withLife(role, hero);
    for (const hero::Hero& hired : hiredOf(role).hirelist()) *reply.add_hirelist() = withLife(role, hired);
    return reply;
}

planewar::MSG_PLANEWAR_RELICSLIST_RESP relics(Role& role) {
    return relicsOf(role);
}

planewar::MSG_PLANEWAR_GETREWARD_RESP claimExit(Role& role, const planewar::MSG_PLANEWAR_GETREWARD_REQ& request) {
    planewar::MSG_PLANEWAR_OPEN_RESP& run = runOf(role);
    // The reward is paid once, for the present layer, and only when the player stands on cell 19.
    require(request.layer() == run.layer() && run.bosreward() == 0 && standingAt(role) == kCells);
    planewar::MSG_PLANEWAR_GETREWARD_RESP reply;
    if (const auto reward = g_tab<TAB_ConquerReward>(static_cast<int>(run.layer())))
        grantDrop(role, reward->Dropid, reply.mutable_award());
    // Set even when the layer has no reward row, because nextLayer demands it; without it the run
    // could not go on.
    run.set_bosreward(1);
    return reply;
}

planewar::MSG_PLANEWAR_NEXTLAYER_RESP nextLayer(Role& role, const planewar::MSG_PLANEWAR_NEXTLAYER_REQ& request) {
    const planewar::MSG_PLANEWAR_OPEN_RESP& run = runOf(role);
    // Layer 1 leads to 2, and 2 leads to 3 or, with a tower_process of 300 or more, to 4. From 3
    // and 4 there is no way on.
    const bool onward = run.layer() == 1   ? request.layer() == 2
                        : run.layer() == 2 ? request.layer() == 3 || (request.layer() == 4 &&
                                                                      role.player.tower_process() >= kHardLayerFloors)
                                           : false;
    require(run.bosreward() == 1 && onward);
    // Also sets the reward flag back to 0, so the next layer has to be walked to its end as well.
    layOutLayer(role, static_cast<int>(request.layer()));
    return {};
}

planewar::MSG_PLANEWAR_USEITEM_RESP usePotion(Role& role, const planewar::MSG_PLANEWAR_USEITEM_REQ& request) {
    // One potion for each request; a larger number is refused rather than cut down.
    require(request.configid() == kPotion && request.num() == 1);
    charge(role, {kPotion, 1});
    mend(role, false, true);
    return {};
}

const Feature kInvasion([](Registry& on) {
    on.request(open);
    on.request(select);
    on.request(heroes);
    on.request(relics);
    on.request(claimExit);
    on.request(nextLayer);
    on.request(usePotion);
    // Lays out a layer and walks its road to a cell, for tests and pictures: a rival beaten on the way leaves its
    // relics, and the bag holds those of the layers passed. Whoever walked it fought with a lineup of the mode (the
    // main one, when none is saved), of which the first FALLEN heroes fell on the way and the next came out of it half
    // hurt.
    on.command("invasion LAYER LOCATION [FALLEN]", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        if (runOf(role).gridlist().empty()) beginRun(role);
        const int location = static_cast<int>(arguments.number(1));
        require(location >= 1 && location <= kCells);
        layOutLayer(role, static_cast<int>(arguments.number(0)));
        planewar::MSG_PLANEWAR_UPDATE_GRID_RESP update;
        // Goes cell by cell, as in play, so that the cells behind end up broken. What they hold is
        // not acted on, and the update is dropped because the whole run is pushed at the end.
        for (int at = standingAt(role); at < location; ++at) stepOnto(role, at + 1, update);
        planewar::Grid& standing = gridAt(role, static_cast<uint32_t>(location));
        if (standing.gtype() == kRival) offerRelics(standing);
        // Relics already gathered are kept, so running the command again does not pile up more.
        if (relicsOf(role).relicsid().empty()) {
            // The first layer's few, and three more for each layer passed.
            constexpr int kGathered[] = {10081, 10013, 10082, 10043, 10152, 10203, 10123, 10302,
                                         10063, 10222, 10392, 10173, 10111, 10253, 10342, 10093};
            // Layer 1 gives 4 relics, layer 2 gives 7, layer 3 gives 10 and layer 4 gives 13; the
            // length of the list is the upper bound.
            const size_t count = std::min(std::size(kGathered), size_t{4} + 3 * (runOf(role).layer() - 1));
            for (size_t n = 0; n < count; ++n) relicsOf(role).add_relicsid(static_cast<uint32_t>(kGathered[n]));
        }
        lineup::Lineup fought = lineupOf(role, lineup::PLANEWAR);
        // Another type here means that the lineup was borrowed from another mode. It is saved
        // under this mode, and the lineups are pushed so that the client knows of it.
        if (fought.lineuptype() != lineup::PLANEWAR) {
            fought.set_lineuptype(lineup::PLANEWAR);
            saveLineup(role, fought);
            role.push(role.store.record<lineup::MSG_LINEUP_LIST_RESP>());
        }
        if (arguments.size() > 2) {
            const int64_t fallen = arguments.number(2);
            require(fallen >= 0);
            int64_t place = 0;
            for (const uint64_t id : fought.heroid()) {
                if (id == 0) continue;
                // With FALLEN at 2, the first two heroes get a wound of 10000, the third 5000, and
                // the rest are healed to 0. Empty places are not counted.
                woundOf(role, id) = place < fallen ? kFullHp : place == fallen ? kFullHp / 2 : 0;
                ++place;
            }
        }
        role.push(open(role));
        return "";
    });
    // Empties a cell of the laid-out road, keeping its status: the roads of ours hold no empty cell past the first.
    on.command("invasion-empty LOCATION", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        const int location = static_cast<int>(arguments.number(0));
        require(location >= 1 && location <= kCells);
        planewar::Grid& grid = gridAt(role, static_cast<uint32_t>(location));
        // Kept aside because Clear wipes every field of the cell, the location included, which is
        // why both are set again below.
        const uint32_t status = grid.status();
        grid.Clear();
        grid.set_gtype(kEmpty);
        grid.set_configid(kEmptyCell);
        grid.set_location(static_cast<uint32_t>(location));
        grid.set_status(status);
        role.push(open(role));
        return "";
    });
    // Day 0 does not match today, so the next open begins a new run; the old one is left in the
    // store until then.
    on.newDay([](Role& role) { role.store.number("invasion.day") = 0; });
});

}  // namespace
}  // namespace tarn::server

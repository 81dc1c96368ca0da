// The illusion maze: a layer of 25 cells with five bosses, the heroes taken in and their health, the counters of a
// period of two days, and the goods of its merchants.
#include "data/rules/Maze.h"

#include <algorithm>

#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/tables/HeroTables.h"
#include "data/tables/MazeTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "proto/maze.pb.h"
#include "simulator/Team.h"

namespace tarn::server {
namespace {

// In seconds: resetMaze adds these 172800 to the present time to get the moment the maze starts
// over.
constexpr int64_t kPeriod = 2 * 86400;
// Health of heroes and bosses alike is kept per ten thousand of full, so 2500 is a quarter left,
// whatever a unit's real hp.
constexpr int64_t kFull = 10000;
constexpr int kLineupSize = 5;
constexpr int kFighterPosition = 5;
constexpr int64_t kGoldPerLayer = 20000;
// Taken off the same scale of 10000: a whole boss goes to 7000, 4000, 1000 and then 0, so four
// uses fell it.
constexpr int64_t kExorcismDamage = 3000;
constexpr int kFightType = 9000;

using State = maze::MSG_MAZE_OPEN_RESP;

// Gives the stored record itself, so changes through the reference stay with the role. It does not
// look at the period; currentMaze does that.
State& mazeOf(Role& role) {
    return role.store.record<State>("maze");
}

bool isOpened(const State& state, int cell) {
    return std::ranges::find(state.openpos(), static_cast<uint32_t>(cell)) != state.openpos().end();
}

// A copy as of now, in the form mazeCellView takes; it must be made again once another cell opens.
std::vector<int> openedCells(const State& state) {
    return {state.openpos().begin(), state.openpos().end()};
}

// Counts by open cells, not by health, and so relies on killBoss opening the cell of a boss that
// falls.
int defeated(const State& state) {
    return static_cast<int>(std::ranges::count_if(kMazeBossCells, [&](int cell) { return isOpened(state, cell); }));
}

// Keeps openpos free of duplicates, which lets its size serve as the number of cells explored in
// the ranking.
void open(State& state, int cell) {
    if (!isOpened(state, cell)) state.add_openpos(cell);
}

// The price is what one purchase costs in gold, for all `count` items together; the discount is
// passed on and does not change the sum charged. A limit of 0 means no limit, as buyGoods reads
// it.
maze::MazeGoods goods(uint32_t pos, int item, int count, int64_t price, uint32_t limit, uint32_t discount) {
    maze::MazeGoods offer;
    offer.set_pos(pos);
    offer.set_itemid(item);
    offer.set_itemnum(count);
    offer.set_costid(itemId::kGold);
    offer.set_costnum(price);
    offer.set_limitcount(limit);
    offer.set_discount(discount);
    return offer;
}

// One above the highest slot in use, because buyGoods finds an offer by its slot and two must not
// share one. After the eight goods of a reset it gives 9; with an empty list, 1.
uint32_t nextGoodsSlot(const State& state) {
    uint32_t most = 0;
    for (const maze::MazeGoods& offer : state.shoplist()) most = std::max(most, offer.pos());
    return most + 1;
}

/// Puts the player on a layer with its five bosses whole and no cell open.
void enterLayer(State& state, int layer) {
    // The row is used without a check, so the caller must know that the layer exists; goDown makes
    // sure of it first.
    const auto row = g_tab<TAB_LabyrinthMap>(layer);
    state.set_curlayer(layer);
    // The deepest layer never goes down, even when a new period starts again at layer 1.
    state.set_maxlayer(std::max<uint32_t>(state.maxlayer(), layer));
    // The layers take the moulds in turn. With three moulds, layers 1, 2 and 3 get entries 2, 3
    // and 1, and layer 4 gets entry 2 again.
    state.set_mould(row->u_Mould.nth(1 + layer % row->u_Mould.count()));
    state.clear_openpos();
    state.clear_bosslist();
    // Bosses are numbered from 1 in the order of kMazeBossCells. bossOf and killBoss turn a number
    // into an index by subtracting 1, so this order must hold.
    for (int boss = 1; boss <= static_cast<int>(kMazeBossCells.size()); ++boss) {
        maze::BossInfo& info = *state.add_bosslist();
        info.set_pos(boss);
        info.set_maxhp(kFull);
        info.set_curhp(kFull);
    }
}

/// A new period: the first layer, no heroes, nothing held, the shop stocked again.
void resetMaze(State& state) {
    // Taken out before Clear, which wipes it with everything else: heroes, counters, buffs, uses
    // and raids.
    const uint32_t reached = state.maxlayer();
    state.Clear();
    state.set_maxlayer(reached);
    state.set_resettime(static_cast<uint32_t>(World::now() + kPeriod));
    // Makes the counters present in the record even while all of them are zero.
    state.mutable_info();
    *state.add_shoplist() = goods(1, 1013, 1, 30000, 5, 10000);
    *state.add_shoplist() = goods(2, 8028, 10, 50000, 3, 8000);
    *state.add_shoplist() = goods(3, 1025, 2, 80000, 0, 10000);
    *state.add_shoplist() = goods(4, 1014, 1, 40000, 2, 10000);
    *state.add_shoplist() = goods(5, 1026, 2, 60000, 3, 10000);
    *state.add_shoplist() = goods(6, 1030, 1, 120000, 1, 7500);
    *state.add_shoplist() = goods(7, 1027, 1, 150000, 1, 10000);
    *state.add_shoplist() = goods(8, 1600056, 5, 200000, 1, 8000);
    // Layer 1 does not lower the maxlayer put back above, since enterLayer keeps the greater of
    // the two.
    enterLayer(state, 1);
}

maze::MineHero& heroOf(State& state, uint64_t id) {
    const auto hero = std::ranges::find(*state.mutable_herolist(), id, &maze::MineHero::id);
    require(hero != state.mutable_herolist()->end());
    return *hero;
}

// Takes the boss number, from 1, and refuses one outside the list before it is used as an index.
maze::BossInfo& bossOf(State& state, int number) {
    require(number >= 1 && number <= state.bosslist_size());
    return *state.mutable_bosslist(number - 1);
}

// The one place where a boss falls: health, cell and kill count change together. It adds to
// killnum without looking whether the boss was down already, so callers check that first, or a
// kill would count twice.
void killBoss(State& state, int number) {
    bossOf(state, number).set_curhp(0);
    open(state, kMazeBossCells.at(number - 1));
    state.mutable_info()->set_killnum(state.info().killnum() + 1);
}

/// The hp left per 10000 of a unit's full at the start of the record's last round.
int64_t healthAtEnd(const battle::BattleData& data, uint32_t warriorId) {
    // Goes back from the last round to the latest one that lists the unit. With 1500 hp of 6000
    // there, the result is 2500.
    for (auto round = data.round().rbegin(); round != data.round().rend(); ++round) {
        for (const battle::WarriorInfo& unit : round->warrior()) {
            if (unit.id() == warriorId && unit.max_hp() > 0) return unit.curr_hp() * kFull / unit.max_hp();
        }
    }
    // A unit that no round lists counts as whole, so nothing is taken off for it.
    return kFull;
}

/// The maze of the period now running.
State& currentMaze(Role& role) {
    State& state = mazeOf(role);
    // A record never filled has a reset time of 0, so a role's first visit is set up here too. The
    // other requests go straight to mazeOf and count on the maze having been opened before.
    if (state.resettime() <= World::now()) resetMaze(state);
    return state;
}

// The stored record is itself the reply's type, so whatever is kept in it also reaches the client.
State openMaze(Role& role) {
    return currentMaze(role);
}

void takeIn(State& state, const hero::Hero& hero) {
    // Compares kinds, not ids: two copies of one hero cannot both come along.
    for (const maze::MineHero& taken : state.herolist()) require(taken.configid() != hero.configid());
    maze::MineHero& entry = *state.add_herolist();
    entry.set_id(hero.id());
    entry.set_configid(hero.configid());
    entry.set_lv(hero.lv());
    entry.set_power(hero.fight());
    entry.set_star(hero.star());
    // The order matters: health is read and written everywhere as value(1), so this entry must
    // come before it.
    entry.add_value(0);
    entry.add_value(kFull);
}

maze::MSG_MAZE_SETHERO_RESP setHeroes(Role& role, const maze::MSG_MAZE_SETHERO_REQ& request) {
    State& state = mazeOf(role);
    // The lineup is chosen once: while any hero is in the list a second choice is refused, and
    // only resetMaze empties it.
    require(state.herolist().empty() && request.id_size() > 0 && request.id_size() <= kLineupSize);
    for (const uint64_t id : request.id()) takeIn(state, role.heroes.at(id));
    // The first one named is chosen at once, so a fight can follow without selectHero.
    state.set_selecthero(request.id(0));
    return {};
}

/// The strongest heroes of different kinds, as a player in a hurry would choose them.
void takeInStrongest(Role& role, State& state) {
    std::vector<const hero::Hero*> heroes;
    for (const auto& [id, hero] : role.heroes.all()) heroes.push_back(&hero);
    // Heroes of equal power keep the order they are held in, so the same roster gives the same
    // lineup.
    std::ranges::stable_sort(heroes, std::greater{}, &hero::Hero::fight);
    for (const hero::Hero* hero : heroes) {
        if (state.herolist_size() == kLineupSize) break;
        // Passes over a second copy of a kind, which takeIn would refuse, and with it the whole
        // lineup.
        const bool kindTaken = std::ranges::any_of(
            state.herolist(), [&](const maze::MineHero& taken) { return taken.configid() == hero->configid(); });
        if (!kindTaken) takeIn(state, *hero);
    }
    require(state.herolist_size() > 0);
    state.set_selecthero(state.herolist(0).id());
}

maze::MSG_MAZE_SELECEHERO_RESP selectHero(Role& role, const maze::MSG_MAZE_SELECEHERO_REQ& request) {
    State& state = mazeOf(role);
    // A hero at 0 health cannot be chosen, and heroOf refuses one that was not taken in.
    require(heroOf(state, request.id()).value(1) > 0);
    state.set_selecthero(request.id());
    maze::MSG_MAZE_SELECEHERO_RESP reply;
    reply.set_id(request.id());
    return reply;
}

/// The chosen hero alone, in the middle of the grid, against the boss.
void fightBoss(Role& role, State& state, int number, maze::MSG_MAZE_SELECTPOS_RESP& reply) {
    // Checks that the number and its cell name each other. A cell without a boss gives 0, which is
    // no boss's number.
    require(number == mazeBossAt(kMazeBossCells.at(number - 1)).value_or(0));
    // The centre boss can be fought only after the others have fallen.
    require(number != kMazeCentreBoss || defeated(state) >= kMazeCentreBoss - 1);
    maze::BossInfo& boss = bossOf(state, number);
    require(boss.curhp() > 0);
    maze::MineHero& hero = heroOf(state, state.selecthero());
    require(hero.value(1) > 0);

    sim::Team attackers{.id = static_cast<uint32_t>(role.player.id()), .name = role.player.name()};
    // Built from the role's hero as it is now, not from the level and power noted by takeIn, so
    // growth since then counts in the fight.
    attackers.fighters.push_back(sim::fighterOf(role.heroes.at(hero.id()), kFighterPosition));
    const int monster = g_tab<TAB_LabyrinthMap>(static_cast<int>(state.curlayer()))->u_Monster.nth(number);
    const MonsterPlace place{.id = monster, .position = kFighterPosition, .star = std::nullopt};
    const sim::Team defenders = sim::monsterTeam(g_tab<TAB_Monster>(monster)->s_Name, List<MonsterPlace>(&place, 1), 1);
    const FoughtBattle fought = fight(attackers, defenders, kFightType);
    *reply.mutable_data() = fought.data;

    const auto& sides = fought.data;
    // Each side fields a single fighter, so its first warrior is the one to follow.
    const uint32_t heroUnit = sides.atk().warrior().empty() ? 0 : sides.atk().warrior(0).id();
    const uint32_t bossUnit = sides.def().warrior().empty() ? 0 : sides.def().warrior(0).id();
    // The battle starts both whole: what it took comes off the health they had.
    const int64_t heroLost = fought.won() ? kFull - healthAtEnd(fought.data, heroUnit) : kFull;
    // The loss is scaled to the health the hero brought. At 5000, a win that leaves the unit 6000
    // costs 4000 * 5000 / 10000 = 2000, leaving 3000. A winner keeps at least 1; a defeat takes
    // everything.
    hero.set_value(1, std::max<int64_t>(hero.value(1) - heroLost * hero.value(1) / kFull, fought.won() ? 1 : 0));
    const int64_t bossLost = fought.won() ? kFull : kFull - healthAtEnd(fought.data, bossUnit);
    // The boss's loss is not scaled: at 7000, a lost battle that leaves its unit 8000 takes 2000
    // and leaves 5000. At least 1 comes off, so every attempt makes some headway.
    boss.set_curhp(std::max<int64_t>(boss.curhp() - std::max<int64_t>(bossLost, 1), 0));
    // Asks for the health, not for the victory: a boss worn down to 1500 also falls in a lost
    // battle that takes 2000.
    if (boss.curhp() == 0) {
        killBoss(state, number);
        grantDrop(role, g_tab<TAB_LabyrinthMap>(static_cast<int>(state.curlayer()))->Dropid, reply.mutable_award());
    }
}

maze::MSG_MAZE_SELECTPOS_RESP resolveCell(Role& role, const maze::MSG_MAZE_SELECTPOS_REQ& request) {
    State& state = mazeOf(role);
    const int cell = static_cast<int>(request.openpos());
    const int choice = static_cast<int>(request.val());
    require(cell >= 1 && cell <= kMazeCells);
    maze::MSG_MAZE_SELECTPOS_RESP reply;
    const std::vector<int> opened = openedCells(state);
    const MazeCellView view = mazeCellView(static_cast<int>(state.mould()), cell, opened);
    if (mazeBossAt(cell)) {
        // The client must name the boss that stands on this cell. The cell is opened by killBoss
        // alone, so a boss that survives can be tried again.
        require(view == MazeCellView::Boss && mazeBossAt(cell) == choice);
        fightBoss(role, state, choice, reply);
    } else {
        // Cells that resolve by themselves are refused here; they go through collect.
        require(view == MazeCellView::Event);
        const TAB_LabyrinthMould& event = *mazeCell(static_cast<int>(state.mould()), cell);
        maze::InterfaceData& info = *state.mutable_info();
        switch (event.EventType) {
            case MazeEvent::Key: info.set_keynum(info.keynum() + 1); break;
            case MazeEvent::Quiz: {
                const TAB_LabyrinthProblem& quiz = *g_tab<TAB_LabyrinthProblem>(event.EventParam);
                require(choice >= 1 && choice <= 3);
                // A wrong answer has a drop of its own and uses up the cell just the same.
                grantDrop(role, choice == quiz.correct ? quiz.Dropid1 : quiz.Dropid2, reply.mutable_award());
                break;
            }
            case MazeEvent::Chest: {
                const TAB_LabyrinthTreasure& chest = *g_tab<TAB_LabyrinthTreasure>(event.EventParam);
                // The client names the chest it opens. Checking the keys first also keeps the
                // unsigned count from wrapping below zero at the subtraction.
                require(choice == event.EventParam && info.keynum() >= static_cast<uint32_t>(chest.key),
                        msg::ERR_ITEM_NOT_ENOUGH);
                info.set_keynum(info.keynum() - chest.key);
                grantDrop(role, chest.Dropid, reply.mutable_award());
                break;
            }
            case MazeEvent::Divination: {
                const TAB_LabyrinthDivine& offer = *g_tab<TAB_LabyrinthDivine>(choice);
                charge(role, offer.u_Price);
                int64_t weight = World::current().random.between(1, 100);
                // Stands if the weights add up to less than the number drawn.
                int percent = offer.u_Reward.back().percent;
                for (const DivinationOutcome& outcome : offer.u_Reward) {
                    // Takes the weights off the draw until it is used up. With weights 50, 30 and
                    // 20, a draw of 65 leaves 15 and then -15, so the second outcome is taken.
                    if ((weight -= outcome.weight) <= 0) {
                        percent = outcome.percent;
                        break;
                    }
                }
                // Pays back a share of the price in the same item, rounded down: 15 at 50 percent
                // gives 7.
                grant(role, {offer.u_Price.id, offer.u_Price.count * percent / 100}, reply.mutable_award());
                break;
            }
            case MazeEvent::MysteryShop: {
                // A shop visited before adds no second set of offers; the reply then carries just
                // the state.
                if (isOpened(state, cell)) break;
                // Numbers the cells through all layers: with 25 to a layer, cell 7 of layer 3 is 2
                // * 25 + 7 = 57.
                const uint32_t at = (state.curlayer() - 1) * kMazeCells + cell;
                for (const auto& [item, price] :
                     {std::pair{1013, 20000}, std::pair{1026, 60000}, std::pair{1025, 40000}, std::pair{1014, 30000}}) {
                    // The slot is worked out anew for each offer, after the one before it has
                    // joined the list. The offers outlast the layer, as enterLayer leaves the shop
                    // alone.
                    maze::MazeGoods offer = goods(nextGoodsSlot(state), item, 1, price, 1, 7500);
                    offer.set_coordinates(at);
                    *state.add_shoplist() = offer;
                    *reply.add_shoplist() = offer;
                }
                break;
            }
            default: refuse(msg::ERR_INVAILD_REQUEST);
        }
        // Comes after the event, so a refused choice leaves the cell closed and open to another
        // try.
        open(state, cell);
    }
    *reply.mutable_info() = state.info();
    *reply.mutable_herolist() = state.herolist();
    *reply.mutable_bosslist() = state.bosslist();
    *reply.mutable_openpos() = state.openpos();
    return reply;
}

maze::MSG_MAZE_AUTOSELECTPOS_RESP collect(Role& role, const maze::MSG_MAZE_AUTOSELECTPOS_REQ& request) {
    State& state = mazeOf(role);
    maze::MSG_MAZE_AUTOSELECTPOS_RESP reply;
    for (const uint32_t cell : request.openpos()) {
        require(cell >= 1 && cell <= static_cast<uint32_t>(kMazeCells));
        // Made anew for each cell, so that a cell named later is judged with the earlier ones
        // already open; the order of the request matters.
        const std::vector<int> opened = openedCells(state);
        require(mazeCellView(static_cast<int>(state.mould()), static_cast<int>(cell), opened) ==
                MazeCellView::AutoEvent);
        const TAB_LabyrinthMould& event = *mazeCell(static_cast<int>(state.mould()), static_cast<int>(cell));
        maze::InterfaceData& info = *state.mutable_info();
        switch (event.EventType) {
            case MazeEvent::Loot:
                grant(role, {itemId::kGold, kGoldPerLayer * state.curlayer()}, reply.mutable_award());
                break;
            case MazeEvent::Buff: state.add_bufflist(event.EventParam); break;
            case MazeEvent::HealPotion: info.set_hppotion(info.hppotion() + 1); break;
            // Adds to the same stock that exorcise spends and buyExorcisms fills.
            case MazeEvent::Poison: info.set_exorcism(info.exorcism() + 1); break;
            case MazeEvent::MerchantSummon: info.set_summon(info.summon() + 1); break;
            // Other kinds give nothing, yet the cell still opens.
            default: break;
        }
        open(state, static_cast<int>(cell));
    }
    *reply.mutable_info() = state.info();
    *reply.mutable_bufflist() = state.bufflist();
    *reply.mutable_openpos() = state.openpos();
    return reply;
}

maze::MSG_MAZE_NEXTLAYER_RESP goDown(Role& role) {
    State& state = mazeOf(role);
    require(isOpened(state, kMazeBossCells.back()));
    const int next = static_cast<int>(state.curlayer()) + 1;
    // Checked before anything is granted, so on the deepest layer the request is refused without a
    // drop.
    require(static_cast<bool>(g_tab<TAB_LabyrinthMap>(next)));
    Awards awards;
    // The drop belongs to the layer being left, so it must be granted before enterLayer changes
    // curlayer.
    grantDrop(role, g_tab<TAB_LabyrinthMap>(static_cast<int>(state.curlayer()))->Dropid, &awards);
    maze::MSG_MAZE_NEXTLAYER_RESP reply;
    for (const item::Award& award : awards) {
        maze::SumReward& entry = *reply.add_list();
        entry.set_item(award.configid());
        entry.set_itemnum(static_cast<uint32_t>(award.count()));
    }
    // Replaces bosses and open cells; heroes keep their wounds, and counters, buffs and goods
    // carry over.
    enterLayer(state, next);
    return reply;
}

maze::MSG_MAZE_GETKILLREWARD_RESP claimKillGoal(Role& role) {
    State& state = mazeOf(role);
    maze::InterfaceData& info = *state.mutable_info();
    // rewardindex counts the goals claimed, and goals are claimed in row order: after two claims,
    // row 3 is next. Past the last row there is none, and the claim is refused.
    const auto goal = g_tab<TAB_LabyrinthGoal>(static_cast<int>(info.rewardindex()) + 1);
    // Kills add up over all layers of the period and are not spent by a claim.
    require(goal && info.killnum() >= static_cast<uint32_t>(goal->Number));
    maze::MSG_MAZE_GETKILLREWARD_RESP reply;
    grantDrop(role, goal->Dropid, reply.mutable_award());
    info.set_rewardindex(info.rewardindex() + 1);
    *reply.mutable_data() = info;
    return reply;
}

maze::MSG_MAZE_USESUMMON_RESP summonMerchant(Role& role) {
    State& state = mazeOf(role);
    maze::InterfaceData& info = *state.mutable_info();
    require(info.summon() > 0, msg::ERR_ITEM_NOT_ENOUGH);
    info.set_summon(info.summon() - 1);
    maze::MSG_MAZE_USESUMMON_RESP reply;
    for (const auto& [item, price] : {std::pair{1014, 40000}, std::pair{1027, 90000}}) {
        maze::MazeGoods offer = goods(nextGoodsSlot(state), item, 1, price, 1, 10000);
        offer.set_summon(1);
        *state.add_shoplist() = offer;
        *reply.add_shoplist() = offer;
    }
    return reply;
}

maze::MSG_MAZE_BUYSHOP_RESP buyGoods(Role& role, const maze::MSG_MAZE_BUYSHOP_REQ& request) {
    State& state = mazeOf(role);
    const auto offer = std::ranges::find(*state.mutable_shoplist(), request.pos(), &maze::MazeGoods::pos);
    require(offer != state.mutable_shoplist()->end());
    // The limit counts purchases, not items: ten pieces an offer with a limit of 3 makes thirty in
    // all.
    require(offer->limitcount() == 0 || offer->buycount() < offer->limitcount(), msg::ERR_GOODS_NOT_ENOUGH);
    charge(role, {static_cast<int>(offer->costid()), offer->costnum()});
    offer->set_buycount(offer->buycount() + 1);
    maze::MSG_MAZE_BUYSHOP_RESP reply;
    grant(role, {static_cast<int>(offer->itemid()), offer->itemnum()}, reply.mutable_award());
    *reply.mutable_goods() = *offer;
    return reply;
}

maze::MSG_MAZE_AUTOCHENALL_RESP raid(Role& role) {
    State& state = mazeOf(role);
    const int alive = kMazeCentreBoss - defeated(state);
    // All or nothing: the raids left must cover every boss still standing. With 10 allowed and 7
    // used, three bosses can be raided but four cannot.
    require(alive > 0 && tunable(Tunable::MazeRaids) - static_cast<int>(state.autonum()) >= alive);
    for (int boss = 1; boss <= kMazeCentreBoss; ++boss) {
        // Goes by the open cell, as defeated does, so the bosses felled here are exactly the
        // number added to autonum.
        if (!isOpened(state, kMazeBossCells.at(boss - 1))) killBoss(state, boss);
    }
    state.set_autonum(state.autonum() + alive);
    maze::MSG_MAZE_AUTOCHENALL_RESP reply;
    *reply.mutable_bosslist() = state.bosslist();
    *reply.mutable_openpos() = state.openpos();
    reply.set_autonum(state.autonum());
    return reply;
}

maze::MSG_MAZE_USEHPPOTION_RESP heal(Role& role, const maze::MSG_MAZE_USEHPPOTION_REQ& request) {
    State& state = mazeOf(role);
    maze::InterfaceData& info = *state.mutable_info();
    require(request.id_size() == 1 && info.hppotion() > 0, msg::ERR_ITEM_NOT_ENOUGH);
    // Besides the potions held, the uses in a period are limited; a new layer does not give them
    // back.
    require(static_cast<int>(info.usehppotion()) < tunable(Tunable::MazeHealingUses));
    maze::MineHero& hero = heroOf(state, request.id(0));
    // A potion does not bring back a fallen hero, and none is spent on a whole one.
    require(hero.value(1) > 0 && hero.value(1) < kFull);
    hero.set_value(1, kFull);
    info.set_hppotion(info.hppotion() - 1);
    info.set_usehppotion(info.usehppotion() + 1);
    maze::MSG_MAZE_USEHPPOTION_RESP reply;
    reply.add_id(hero.id());
    *reply.mutable_herolist() = state.herolist();
    return reply;
}

maze::MSG_MAZE_USEEXORCISM_RESP exorcise(Role& role, const maze::MSG_MAZE_USEEXORCISM_REQ& request) {
    State& state = mazeOf(role);
    maze::InterfaceData& info = *state.mutable_info();
    require(request.bossindex_size() == 1 && info.exorcism() > 0, msg::ERR_ITEM_NOT_ENOUGH);
    require(static_cast<int>(info.useexorcism()) < tunable(Tunable::MazePurificationUses));
    const int number = static_cast<int>(request.bossindex(0));
    maze::BossInfo& boss = bossOf(state, number);
    // Checked before the stock goes down, so nothing is used up on a fallen boss.
    require(boss.curhp() > 0);
    info.set_exorcism(info.exorcism() - 1);
    info.set_useexorcism(info.useexorcism() + 1);
    boss.set_curhp(std::max<int64_t>(boss.curhp() - kExorcismDamage, 0));
    if (boss.curhp() == 0) killBoss(state, number);
    maze::MSG_MAZE_USEEXORCISM_RESP reply;
    *reply.mutable_openpos() = state.openpos();
    return reply;
}

maze::MSG_MAZE_BUYPOISON_RESP buyExorcisms(Role& role, const maze::MSG_MAZE_BUYPOISON_REQ& request) {
    State& state = mazeOf(role);
    require(request.count() >= 1);
    // Widened to 64 bits before multiplying, so a large count cannot overflow the price.
    charge(role, {itemId::kDiamond, int64_t{tunable(Tunable::MazePurificationDiamonds)} * request.count()});
    state.mutable_info()->set_exorcism(state.info().exorcism() + request.count());
    maze::MSG_MAZE_BUYPOISON_RESP reply;
    reply.set_count(request.count());
    return reply;
}

constexpr uint32_t kMazeBoard = 15;
constexpr int64_t kCastLevelsALayer = 3;

/// The maze's board ranks the deepest layer reached; the cast's follow their levels.
std::optional<int64_t> deepestLayer(Role& role, uint32_t board) {
    if (board != kMazeBoard) return std::nullopt;
    // Cast members get their layer from their level, rounded down: level 20 ranks as layer 6.
    if (isCastMember(role.player.id())) return role.player.lv() / kCastLevelsALayer;
    // Reads the record as it stands, so looking at a ranking does not start a new period.
    return int64_t{mazeOf(role).maxlayer()};
}

const Feature kMaze([](Registry& on) {
    on.rankingBoard(deepestLayer);
    // Beside the layers, the cells explored: those of every layer left behind and those open on the current one.
    on.rankingSecondFigure([](Role& role, uint32_t board) -> std::optional<int64_t> {
        if (board != kMazeBoard) return std::nullopt;
        if (isCastMember(role.player.id())) return role.player.lv() / kCastLevelsALayer * kMazeCells;
        const State& state = mazeOf(role);
        // A role that has never entered has layer 0; raising it to 1 keeps the unsigned
        // subtraction from wrapping. On layer 3 with 7 cells open the figure is 57.
        return int64_t{std::max<uint32_t>(state.curlayer(), 1) - 1} * kMazeCells + state.openpos_size();
    });
    on.request(openMaze);
    on.request(setHeroes);
    on.request(selectHero);
    on.request(resolveCell);
    on.request(collect);
    on.request(goDown);
    on.request(claimKillGoal);
    on.request(summonMerchant);
    on.request(buyGoods);
    on.request(raid);
    on.request(heal);
    on.request(exorcise);
    on.request(buyExorcisms);

    // The states that a round of play needs, set at once: heroes taken in, bosses fallen, consumables held.
    on.command("maze-heroes", [](const Arguments&) {
        Role& role = World::current().currentRole();
        State& state = currentMaze(role);
        if (state.herolist().empty()) takeInStrongest(role, state);
        return "";
    });
    on.command("maze-bosses COUNT", [](const Arguments& arguments) {
        const int64_t count = arguments.number(0);
        if (count < 0 || count > kMazeCentreBoss) return fmt::format("from 0 to {} bosses", kMazeCentreBoss);
        State& state = currentMaze(World::current().currentRole());
        for (int boss = 1; boss <= count; ++boss) {
            // The count is a total, not an addition: bosses already down are skipped, which also
            // keeps killnum right.
            if (bossOf(state, boss).curhp() > 0) killBoss(state, boss);
        }
        return std::string();
    });
    on.command("maze-health PER_TEN_THOUSAND", [](const Arguments& arguments) {
        // With 0 the heroes count as fallen and can be neither chosen nor healed.
        const int64_t health = std::clamp<int64_t>(arguments.number(0), 0, kFull);
        for (maze::MineHero& hero : *currentMaze(World::current().currentRole()).mutable_herolist())
            hero.set_value(1, health);
        return std::string();
    });
    on.command("maze-stock COUNT", [](const Arguments& arguments) {
        // Clamped before the cast, so a negative number becomes 0 rather than a huge count.
        const auto count = static_cast<uint32_t>(std::clamp<int64_t>(arguments.number(0), 0, 99));
        maze::InterfaceData& info = *currentMaze(World::current().currentRole()).mutable_info();
        // Sets the stocks rather than adding to them; the uses already made still count against
        // their limits.
        info.set_hppotion(count);
        info.set_exorcism(count);
        info.set_summon(count);
        info.set_keynum(count);
        return std::string();
    });
});

}  // namespace
}  // namespace tarn::server

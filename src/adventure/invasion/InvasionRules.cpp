/*
 * Works out what the invasion's screens show and permit from the cells, heroes, relics and offers
 * passed in, with table rows looked up where needed. The inputs are left unchanged; the shop flag
 * alone is written, to the device under a key with the player's id. Missing rows are tolerated: a
 * relic without one is left out, and a cave without one keeps the rival it came with.
 */
#include "adventure/invasion/InvasionRules.h"

#include <algorithm>

#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/tables/HeroTables.h"
#include "data/tables/InvasionTables.h"
#include "runtime/GameUserDefault.h"

namespace tarn {
namespace {
constexpr int kLastCell = PlanewarCache::kCells;
constexpr int kFirstFinalLayer = 3;
constexpr int kHardLayerFloors = 300;
constexpr int kFullLineup = 5;
constexpr int kFullPrice = 10000;
constexpr int kFullHp = 2;
}  // namespace

// An empty cell borrows pictures: when selectable it looks like an occupied one, when revealed
// like a dark one. Other kinds get shape 3 in both states.
std::optional<Lattice> latticeOf(CellStatus status, CellKind kind) {
    const bool empty = kind == CellKind::Empty;
    switch (status) {
        case CellStatus::Dark: return Lattice{1, 2};
        case CellStatus::Occupied: return Lattice{2, 1};
        case CellStatus::Selectable: return empty ? Lattice{2, 1} : Lattice{3, 1};
        case CellStatus::Revealed: return empty ? Lattice{1, 2} : Lattice{3, 2};
        case CellStatus::Destroyed: return std::nullopt;
    }
    // Reached by a status number outside the enum, which the cast in PlanewarCache's fillCell lets
    // through; such a cell has no lattice, like a destroyed one.
    return std::nullopt;
}

// Cell 1 gives (1 - 1/19) * 100, about 94.7, and cell 19 gives 0. The cast to float keeps the
// division from truncating.
float roadPercentOf(int location) {
    return (1 - static_cast<float>(location) / PlanewarCache::kCells) * 100;
}

// The reward comes before any move, and an unknown claim counts as unclaimed. Once claimed, layer
// 1 leads to 2, and layer 2 leads to 3 at 299 floors but to the choice at 300. Any other layer
// does nothing.
ExitTouch exitTouch(bool armed, std::optional<int> layer, std::optional<bool> claimed, int64_t towerFloors) {
    if (!armed || !layer) return {};
    if (!claimed.value_or(false)) return {ExitAction::ClaimReward, *layer};
    if (*layer == 1) return {ExitAction::NextLayer, 2};
    if (*layer == 2) {
        if (towerFloors >= kHardLayerFloors) return {ExitAction::ChooseDifficulty, 0};
        return {ExitAction::NextLayer, kFirstFinalLayer};
    }
    return {};
}

bool exitArmed(const std::vector<std::shared_ptr<InvasionCell>>& cells) {
    // The size is checked before the last cell is indexed, so a grid not yet received leaves the
    // exit idle.
    if (std::ssize(cells) < kLastCell) return false;
    const InvasionCell& last = *cells[kLastCell - 1];
    return last.location == kLastCell && last.status == CellStatus::Occupied;
}

// Each non-zero id counts as placed, even one not found in `heroes`, but only a hero found there
// with non-zero life makes the lineup alive. Five placed with one alive gives Go, two living
// heroes give AskFirst, and five at zero life give NoneAlive.
FightCheck checkInvasionFight(const std::vector<uint64_t>& lineup, const std::vector<InvasionHero>& heroes) {
    int placed = 0;
    bool alive = false;
    for (const uint64_t id : lineup) {
        if (id == 0) continue;
        ++placed;
        const auto found = std::ranges::find(heroes, id, &InvasionHero::id);
        if (found != heroes.end() && found->hp() != 0) alive = true;
    }
    if (!alive) return FightCheck::NoneAlive;
    return placed < kFullLineup ? FightCheck::AskFirst : FightCheck::Go;
}

bool someoneNeedsTheCell(CellKind kind, const std::vector<InvasionHero>& heroes) {
    return std::ranges::any_of(heroes, [kind](const InvasionHero& hero) {
        const bool hurt = hero.hp() < hero.maxHp();
        return kind == CellKind::Pool ? hurt && hero.hp() > 0 : hurt;
    });
}

bool someoneIsHurt(const std::vector<InvasionHero>& heroes) {
    return std::ranges::any_of(heroes, [](const InvasionHero& hero) { return hero.hp() < hero.maxHp(); });
}

RelicTally tallyRelics(const std::vector<int>& relics) {
    RelicTally tally;
    for (const int id : relics) {
        const auto row = g_tab<TAB_ConquerSkill>(id);
        if (!row) continue;
        // Qualities 2, 3 and 4 land in counts 0, 1 and 2. A relic of another quality is not
        // counted but still adds its power.
        if (row->Quality >= 2 && row->Quality <= 4) ++tally.counts[row->Quality - 2];
        tally.power += row->Power;
    }
    return tally;
}

std::vector<int> relicsByQuality(const std::vector<int>& relics) {
    std::vector<int> known;
    for (const int id : relics) {
        // Ids without a row must go before the sort, whose projection reads the row
        // unconditionally.
        if (g_tab<TAB_ConquerSkill>(id)) known.push_back(id);
    }
    std::ranges::stable_sort(known, std::greater{}, [](int id) { return g_tab<TAB_ConquerSkill>(id)->Quality; });
    return known;
}

bool isSoldOut(const planewar::GridGoods& goods) {
    // A limit of 0 means no limit. With a limit of 3, the third purchase leaves 0 and sells the
    // offer out.
    return goods.limitcount() != 0 && static_cast<int64_t>(goods.limitcount()) - goods.buycount() <= 0;
}

std::optional<std::string> discountNumber(const planewar::GridGoods& goods) {
    if (goods.discount() == kFullPrice) return std::nullopt;
    // The full price is 10000, so dividing by 1000 gives tenths of it: 7500 reads as 7.5.
    return formatNumber(goods.discount() / 1000.0);
}

// Works on a copy, so the cached cell keeps its own rival. The first monster of the group for the
// cell's `monsterlv` replaces all of the rival's heroes.
planewar::RivalInfo caveGuardian(const InvasionCell& cell) {
    planewar::RivalInfo rival = cell.rival;
    const auto group = g_tab<TAB_ConquerCaveMonster>(cell.monsterlv);
    if (!group || group->u_Monster.empty()) return rival;
    const MonsterPlace& boss = group->u_Monster[0];
    const auto monster = g_tab<TAB_Monster>(boss.id);
    if (!monster) return rival;
    // Stays 0 if the monster has no such attribute, and the battle preview then draws its life as
    // full.
    int64_t fullHp = 0;
    for (const AttributeValue& attribute : monster->u_InitialAttribute) {
        if (attribute.id == kFullHp) fullHp = attribute.value;
    }
    rival.clear_heros();
    planewar::RivalHero& hero = *rival.add_heros();
    hero.set_configid(static_cast<uint32_t>(boss.id));
    hero.set_position(static_cast<uint32_t>(boss.position));
    hero.set_lv(static_cast<uint32_t>(monster->Level));
    hero.set_star(static_cast<uint32_t>(monster->InitialStar));
    // The order matters, since lifeShareOf reads by index: 1 is the current life, 2 the full one.
    // The leading 0 only fills index 0.
    hero.add_value(0);
    hero.add_value(cell.monstercurhp);
    hero.add_value(fullHp);
    rival.set_power(monster->MonsterFightValue);
    return rival;
}

bool isShopping() {
    return GameUserDefault::getString(fmt::format("{}isShopping", g_player.id)) == "true";
}

void setShopping(bool shopping) {
    GameUserDefault::setString(fmt::format("{}isShopping", g_player.id), shopping ? "true" : "false");
}

}  // namespace tarn

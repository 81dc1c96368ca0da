/*
 * Connects the battle screen to one invasion cell, reading the heroes and the rival from
 * PlanewarCache. Opening the screen asks the server for the hero list, and the pool is reloaded
 * once that reply succeeds. A challenge sends only the cell's position and ignores the lineup it
 * is handed. When a battle ends, the base result is adjusted for the background case and for the
 * relics of a beaten rival.
 */
#include "adventure/invasion/InvasionMode.h"

#include "adventure/invasion/InvasionRules.h"
#include "base/Format.h"
#include "battle/BattleHost.h"
#include "battle/Battles.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "net/Inbound.h"
#include "net/NetWorkManager.h"
#include "proto/lineup.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/adventure.h"

namespace tarn {
namespace {
constexpr TextId kEnemyOfLayer{1581};
constexpr size_t kCurrentHp = 1;
constexpr size_t kFullHp = 2;

// The rival's life as a share from 0 to 1. Values are read by index, so fewer than three entries
// count as unhurt, as does a full life of zero or less, which also keeps the division valid. 300
// of 1200 gives 0.25.
double lifeShareOf(const planewar::RivalHero& hero) {
    if (hero.value_size() <= static_cast<int>(kFullHp) || hero.value(kFullHp) <= 0) return 1;
    return std::clamp(static_cast<double>(hero.value(kCurrentHp)) / static_cast<double>(hero.value(kFullHp)), 0.0, 1.0);
}
}  // namespace

int InvasionMode::lineupType() const {
    return lineup::PLANEWAR;
}

HeroPool InvasionMode::heroPool() const {
    HeroPool pool;
    for (const InvasionHero& hero : PlanewarCache::heroData()) pool.heroes.push_back({hero.hero, hero.lease});
    pool.keepsWounds = true;
    return pool;
}

std::optional<EnemyPreview> InvasionMode::enemyPreview() const {
    // Looked up on each call, so the preview follows grid updates. Without a cell at the position
    // there is no preview.
    const auto cell = PlanewarCache::cellAt(m_position);
    if (!cell) return std::nullopt;
    const planewar::RivalInfo rival = m_kind == CellKind::Cave ? caveGuardian(*cell) : cell->rival;
    EnemyPreview preview;
    preview.name = rival.name();
    if (m_kind == CellKind::Cave) {
        // A cave is named after its first hero's monster row; without a hero or a row the rival's
        // own name stays.
        if (const auto first = rival.heros_size() > 0 ? g_tab<TAB_Monster>(static_cast<int>(rival.heros(0).configid()))
                                                      : RowRef<TAB_Monster>())
            preview.name = first->s_Name;
    }
    preview.power = rival.power();
    preview.monsters = m_kind == CellKind::Cave;
    for (const planewar::RivalHero& hero : rival.heros()) {
        const int slot = static_cast<int>(hero.position());
        // A hero outside slots 1 to 9 is skipped before either list grows, so `points` and `units`
        // stay matched index by index.
        if (slot < 1 || slot > 9) continue;
        preview.points.push_back(slot);
        preview.units.push_back({.configid = static_cast<int>(hero.configid()),
                                 .slot = slot,
                                 .star = std::max(1, static_cast<int>(hero.star())),
                                 .level = std::max(1, static_cast<int>(hero.lv())),
                                 .lifeShare = lifeShareOf(hero)});
    }
    return preview;
}

void InvasionMode::challenge(BattleHost& host, const Lineup&) {
    // The server fights with the saved lineup; the map plays what it replies.
    sendCellAction(m_position);
    host.closeUI();
}

std::string InvasionMode::enemyName(const Battle&) const {
    // Until the layer is known, the name is written for layer 1.
    return formatText(g_getStrById(kEnemyOfLayer), PlanewarCache::layer().value_or(1));
}

void InvasionMode::onOpened(BattleHost&) {
    NetWorkManager::sendMsg(msg::MSGID_PLANEWAR_HIREHEROLIST_REQ);
}

void InvasionMode::onMessage(BattleHost& host, const Inbound& message) {
    if (message.success<planewar::MSG_PLANEWAR_HIREHEROLIST_RESP>()) host.reloadHeroPool();
}

route::BattleResultArgs InvasionMode::resultOf(const Battle& battle, BattleEnding ending) const {
    route::BattleResultArgs args = BattleMode::resultOf(battle, ending);
    if (ending == BattleEnding::InBackground) {
        // Ended away from the map, it is named as its record names the rival; the relics wait on their cell.
        args.fight_des = args.rightName = battle.record->def.name;
        args.appearanceData.reset();
        return args;
    }
    // A beaten rival leaves its relics to choose from.
    if (battle.record->won() && m_kind != CellKind::Cave) {
        // The position is captured by value, so the callback does not need this mode to be alive
        // when it runs.
        args.onLeave = [position = m_position] { g_openDlgWithName(route::UIChampionSelect, {.position = position}); };
    }
    return args;
}

void openInvasionLineup(int position, CellKind kind) {
    openBattle({.mode = std::make_shared<InvasionMode>(position, kind)});
}

void sendCellAction(int position, std::optional<uint64_t> param) {
    planewar::MSG_PLANEWAR_SELETE_REQ request;
    request.set_selectpos(static_cast<uint32_t>(position));
    if (param) request.set_param(*param);
    NetWorkManager::sendMsg(request);
}

}  // namespace tarn

/*
 * Holds the invasion's state for the screens, which read it through the static getters while
 * onMessage feeds it the server's replies. An open reply replaces all cells, and grid updates then
 * rewrite single cells in place, so they need an open reply first. A hero reply replaces the whole
 * hero list. The reset moment and the dot's mark are kept in GameUserDefault instead of in
 * members, and reddotAdvChampion combines that mark with the layer, the reward and the player's
 * last click.
 */
#include "adventure/invasion/PlanewarCache.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/Error.h"
#include "base/Strings.h"
#include "cache/PlayerRecord.h"
#include "runtime/GameUserDefault.h"

namespace tarn {
namespace {
constexpr const char* kResetKey = "planewar_resettime";
constexpr const char* kDotKey = "planewar_reddot";
constexpr int kCurrentHp = 1;
constexpr int kFullHp = 2;
constexpr int kFinalLayer = 3;

// Each id here has its branch in onMessage; keep the two in step.
constexpr MessageId kReads[] = {
    msg::MSGID_PLANEWAR_OPEN_RESP,        msg::MSGID_PLANEWAR_SELETE_RESP,    msg::MSGID_PLANEWAR_HIREHEROLIST_RESP,
    msg::MSGID_PLANEWAR_UPDATE_GRID_RESP, msg::MSGID_PLANEWAR_GETREWARD_RESP,
};
const RegisterCache<PlanewarCache> registration{ReceiverRank::PlanewarCache, kReads};

// A missing attribute reads as 0, so a hero sent without a current life counts as dead.
int64_t attributeOf(const hero::Hero& hero, int id) {
    for (const auto& attribute : hero.attribute()) {
        if (static_cast<int>(attribute.id()) == id) return attribute.value();
    }
    return 0;
}

std::vector<InvasionHero> heroesOf(const google::protobuf::RepeatedPtrField<hero::Hero>& heroes, bool lease) {
    std::vector<InvasionHero> built;
    for (const hero::Hero& hero : heroes) built.push_back({hero, lease});
    return built;
}

// Overwrites everything but `skillids`, which the two callers treat differently. Goods and heroes
// for hire that the message leaves out are therefore emptied.
void fillCell(InvasionCell& cell, const planewar::Grid& grid) {
    cell.configid = static_cast<int>(grid.configid());
    cell.location = static_cast<int>(grid.location());
    cell.monsterlv = static_cast<int>(grid.monsterlv());
    cell.monstercurhp = grid.monstercurhp();
    cell.status = static_cast<CellStatus>(grid.status());
    cell.gtype = static_cast<CellKind>(grid.gtype());
    cell.rival = grid.rival();
    cell.goods.assign(grid.goods().begin(), grid.goods().end());
    cell.hirehero = heroesOf(grid.hirehero(), false);
}
}  // namespace

int64_t InvasionHero::hp() const {
    return attributeOf(hero, kCurrentHp);
}

int64_t InvasionHero::maxHp() const {
    return attributeOf(hero, kFullHp);
}

std::shared_ptr<InvasionCell> PlanewarCache::cellAt(int location) {
    const auto& cells = current().m_mapData;
    // Locations count from 1 and indexes from 0, so 19 reads index 18, and 0 or 20 gives null on a
    // full grid. This relies on the open reply listing its cells in order of location.
    if (location < 1 || location > std::ssize(cells)) return nullptr;
    return cells[location - 1];
}

// The pointer leads into the cached list and dangles once the next hero reply replaces it, so do
// not keep it across messages.
const InvasionHero* PlanewarCache::getHeroInfo(uint64_t id) {
    const auto& heroes = current().m_heroData;
    const auto found = std::ranges::find_if(heroes, [id](const InvasionHero& hero) { return hero.id() == id; });
    return found == heroes.end() ? nullptr : &*found;
}

void PlanewarCache::initGridData(const planewar::MSG_PLANEWAR_OPEN_RESP& reply) {
    std::vector<std::shared_ptr<InvasionCell>> cells;
    for (const planewar::Grid& grid : reply.gridlist()) {
        auto cell = std::make_shared<InvasionCell>();
        fillCell(*cell, grid);
        cell->skillids.assign(grid.skillids().begin(), grid.skillids().end());
        cells.push_back(std::move(cell));
    }
    // The cells are new objects. A popup still holding an old one keeps it alive, but later
    // updates no longer reach it.
    m_mapData = std::move(cells);
    m_resettime = reply.resettime();
    m_item1 = reply.item_1();
    m_item2 = reply.item_2();
    m_layer = static_cast<int>(reply.layer());
    m_bosreward = reply.bosreward() == 1;

    const double now = Clock::current().now();
    // The reply gives the time left, so it is added to the present: 600 left at 1000 makes 1600.
    const auto nextReset = std::to_string(static_cast<int64_t>(std::floor(now)) + reply.resettime());
    const std::optional<int64_t> stored = parseInteger(GameUserDefault::getString(kResetKey));
    // With no readable moment stored, this one is only noted. A stored moment that has passed
    // lights the dot and moves on to the next; one still ahead stays untouched. With 1600 stored,
    // opening at 1700 sets the dot, while opening at 1500 changes nothing.
    if (!stored) {
        GameUserDefault::setString(kResetKey, nextReset);
    } else if (now >= static_cast<double>(*stored)) {
        GameUserDefault::setString(kDotKey, "true");
        GameUserDefault::setString(kResetKey, nextReset);
    }
}

void PlanewarCache::updateGridData(const planewar::MSG_PLANEWAR_UPDATE_GRID_RESP& reply) {
    for (const planewar::Grid& grid : reply.grid()) {
        const auto found = std::ranges::find_if(m_mapData, [&](const std::shared_ptr<InvasionCell>& cell) {
            return cell->location == static_cast<int>(grid.location());
        });
        if (found == m_mapData.end()) {
            reportError(fmt::format("the invasion's grid has no cell {}", grid.location()));
            continue;
        }
        InvasionCell& cell = **found;
        fillCell(cell, grid);
        // An empty repeated field cannot be told from one that was not sent, so the known ids are
        // kept.
        if (!grid.skillids().empty()) cell.skillids.assign(grid.skillids().begin(), grid.skillids().end());
    }
}

void PlanewarCache::updateHeroData(const planewar::MSG_PLANEWAR_HIREHEROLIST_RESP& reply) {
    std::vector<InvasionHero> heroes = heroesOf(reply.herolist(), false);
    for (InvasionHero& hired : heroesOf(reply.hirelist(), true)) heroes.push_back(std::move(hired));
    // Hired heroes were appended after the player's own, and the stable sort keeps them behind
    // those of equal level.
    std::ranges::stable_sort(heroes, std::greater{}, [](const InvasionHero& hero) { return hero.hero.lv(); });
    m_heroData = std::move(heroes);
}

bool PlanewarCache::reddotAdvChampion(const RedDotQuery& query) {
    const PlanewarCache& self = current();
    // An empty `m_bosreward` does not equal true, so an unknown claim does not hide the dot.
    if (self.m_bosreward == true && self.m_layer && *self.m_layer >= kFinalLayer) return false;
    if (GameUserDefault::getString(kDotKey) != "true") return false;
    const std::optional<RedDotClick> click = query.lastClick();
    // A dot never clicked shows at once. After a click it returns only at a later login, whose
    // count is the second field of the record: with "x~4", a click at login 3 shows the dot again,
    // one at login 4 does not.
    if (!click) return true;
    const std::string record = GameUserDefault::getString(fmt::format("userenter_{}", g_player.id));
    const auto entered = msplit(record, "~");
    if (entered.size() < 2) return false;
    const std::optional<int64_t> logins = parseInteger(entered[1]);
    return logins && click->loginOfDay < *logins;
}

bool PlanewarCache::onMessage(const Inbound& message) {
    if (const auto* open = message.success<planewar::MSG_PLANEWAR_OPEN_RESP>()) {
        initGridData(*open);
    } else if (const auto* update = message.success<planewar::MSG_PLANEWAR_UPDATE_GRID_RESP>()) {
        updateGridData(*update);
    } else if (const auto* heroes = message.success<planewar::MSG_PLANEWAR_HIREHEROLIST_RESP>()) {
        updateHeroData(*heroes);
    } else if (const auto* acted = message.success<planewar::MSG_PLANEWAR_SELETE_RESP>()) {
        // Every action of a cell reports both counters.
        m_item1 = acted->item_1();
        m_item2 = acted->item_2();
    } else if (message.success<planewar::MSG_PLANEWAR_GETREWARD_RESP>()) {
        // The successful reply alone marks the reward as claimed; the next open reply sets the
        // flag afresh.
        m_bosreward = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace tarn

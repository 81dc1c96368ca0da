// The otherworld invasion as the server last reported it: the layer's 19 cells, the heroes that fight in it (the
// player's and the hired), the layer, its exit reward and the reset marker of the hub's dot.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "cache/Cache.h"
#include "proto/hero.pb.h"
#include "proto/planewar.pb.h"
#include "screens/reddots/RedDot.h"

namespace tarn {

enum class CellStatus { Dark = 0, Destroyed = 1, Occupied = 2, Selectable = 3, Revealed = 4 };
enum class CellKind { Empty = 0, Rival = 1, Hire = 2, Pool = 3, Revival = 4, Relics = 5, Shop = 6, Cave = 7 };

/// A hero of the invasion, the player's own or hired. Offered and hired heroes are records of the invasion alone: the
/// hero cache never holds them, so one that shares an id with an owned hero leaves that hero as it is.
struct InvasionHero {
    hero::Hero hero;
    bool lease = false;  ///< hired

    uint64_t id() const { return hero.id(); }
    /// Attribute 1 is the hero's current HP in this mode, 2 its full HP.
    int64_t hp() const;
    int64_t maxHp() const;
};

/// A cell, shared with the popups that show it: an update of the grid changes it where it stands.
struct InvasionCell {
    int configid = 0;
    int location = 0;  ///< 1 to 19
    int monsterlv = 0;
    int64_t monstercurhp = 0;
    std::vector<int> skillids;
    CellStatus status = CellStatus::Dark;
    CellKind gtype = CellKind::Empty;
    planewar::RivalInfo rival;
    std::vector<planewar::GridGoods> goods;
    std::vector<InvasionHero> hirehero;
};

class PlanewarCache final : public Cache<PlanewarCache> {
public:
    static constexpr int kCells = 19;

    /// By location, from 1; empty before the open reply of this login.
    static const std::vector<std::shared_ptr<InvasionCell>>& mapData() { return current().m_mapData; }
    static std::shared_ptr<InvasionCell> cellAt(int location);
    /// Sorted by level, highest first.
    static const std::vector<InvasionHero>& heroData() { return current().m_heroData; }
    static const InvasionHero* getHeroInfo(uint64_t id);

    static std::optional<int64_t> resettime() { return current().m_resettime; }
    static int64_t item_1() { return current().m_item1; }
    static int64_t item_2() { return current().m_item2; }
    static std::optional<int> layer() { return current().m_layer; }
    static std::optional<bool> bosreward() { return current().m_bosreward; }

    static bool reddotAdvChampion(const RedDotQuery& query);

    bool onMessage(const Inbound& message) override;

private:
    void initGridData(const planewar::MSG_PLANEWAR_OPEN_RESP& reply);
    void updateGridData(const planewar::MSG_PLANEWAR_UPDATE_GRID_RESP& reply);
    void updateHeroData(const planewar::MSG_PLANEWAR_HIREHEROLIST_RESP& reply);

    std::vector<std::shared_ptr<InvasionCell>> m_mapData;
    std::vector<InvasionHero> m_heroData;
    std::optional<int64_t> m_resettime;
    int64_t m_item1 = 0;
    int64_t m_item2 = 0;
    std::optional<int> m_layer;
    std::optional<bool> m_bosreward;
};

}  // namespace tarn

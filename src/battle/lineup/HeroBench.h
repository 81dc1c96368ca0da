// The list of heroes under the grid, with its race filter. A hero is tapped, or held for its card.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "battle/lineup/HeroPool.h"
#include "cache/PlayerRecord.h"
#include "engine/scene/Node.h"

namespace tarn {

class StagedCells;
class Widget;
enum class TouchPhase;

class HeroBench {
public:
    struct Gestures {
        std::function<void(uint64_t id)> onTap;
    };

    /// `pool` must outlive it.
    HeroBench(Node& layout, const HeroPool& pool, Gestures gestures);

    /// The pool has changed. The list keeps its place unless other heroes are to be listed.
    void reload();
    /// Marks the heroes that stand in the lineup.
    void show(const Lineup& lineup);
    Handle<Widget> cellOf(int configid) const;

private:
    void selectRace(std::optional<int> race);
    std::vector<uint64_t> idsToList() const;
    void rebuild();
    void fillCell(Widget& cell, const PoolHero& hero);
    void markCell(Widget& cell, uint64_t id) const;
    void touchCell(uint64_t id, TouchPhase phase);
    void endPress();
    void showCard(uint64_t id);

    Handle<Node> m_layout;
    const HeroPool& m_pool;
    Gestures m_gestures;
    Handle<StagedCells> m_cells;
    std::vector<uint64_t> m_listed;
    Lineup m_lineup;
    std::optional<int> m_race;
    bool m_heldLong = false;
};

}  // namespace tarn

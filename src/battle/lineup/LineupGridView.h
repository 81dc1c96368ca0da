// The two grids before a battle: the enemy's to look at, the player's to drag and tap.
#pragma once

#include <array>
#include <functional>

#include "battle/stage/Field.h"
#include "cache/PlayerRecord.h"

namespace tarn {

struct EnemyPreview;
struct HeroPool;
struct UnitLook;
enum class TouchPhase;

class LineupGridView {
public:
    struct Gestures {
        std::function<void(int slot)> onTap;
        std::function<void(int from, int to)> onDrop;
    };

    /// `layout` holds a <BattleSlots>.
    LineupGridView(Node& layout, Gestures gestures);

    /// Only the figures of the slots that have changed are made anew.
    void showOwn(const Lineup& lineup, const HeroPool& pool);
    void showEnemy(const EnemyPreview& enemy);

private:
    /// What a figure was drawn from.
    struct Occupant {
        uint64_t id = 0;
        int star = 0;
        int level = 0;
        double lifeShare = 0;

        friend bool operator==(const Occupant&, const Occupant&) = default;
    };

    void putUnit(int position, const UnitLook& look, double lifeShare);
    void showMarker(int position, bool shown, int quality = 0);
    void touchSlot(int slot, TouchPhase phase, const Touch& touch);
    void follow(int slot, const Touch& touch);
    std::optional<int> slotHolding(Vec2 point) const;

    Field m_field;
    Gestures m_gestures;
    std::array<Occupant, Lineup::kSlots> m_occupants{};
    bool m_dragging = false;
};

}  // namespace tarn

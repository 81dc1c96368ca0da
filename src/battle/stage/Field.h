// The 18 slots that units stand on, and the places that they dash to and that effects start at.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "battle/playback/BattleRecord.h"
#include "battle/stage/Facing.h"
#include "data/tables/SkillTables.h"
#include "engine/scene/Node.h"

namespace tarn {

constexpr Facing facingAt(int position) {
    return isDefenderPosition(position) ? Facing::Left : Facing::Right;
}

/// Whom a move or an effect is meant for.
struct Aim {
    int first = 0;    ///< the first target's position
    int deepest = 0;  ///< the highest position among the targets

    static Aim of(const BattleAction& action);
};

/// The slot that the rules which run to a slot stop in front of; 0 for the other rules.
int slotAimedAt(DashRule rule, Aim aim);

/// A unit moves its slot, never itself. All points are in the space of `container`. Positions are 1 to 18; any other
/// fails.
class Field {
public:
    /// Of a unit's plate; a field whose lanes are crowded gives its units narrow ones.
    static constexpr float kPlateWidth = 98;
    static constexpr float kNarrowPlateWidth = 76;
    /// What an idling figure takes beyond its box at rest, on each side.
    static constexpr float kIdlingRoom = 4;
    /// What the ultimate's zoom leaves of the frame's width beside the field, outer columns and plates, where figures
    /// of their size leave room for it.
    static constexpr float kZoomedEdgeRoom = 40;
    /// The least of it, for the part of a figure's picture that reaches beyond its idling box.
    static constexpr float kLeastZoomedEdgeRoom = 8;

    /// Finds "Panel_heros" with its slots and markers in a layout that holds a <BattleField>.
    explicit Field(Node& layout);

    Node& container() const { return *m_container; }

    /// Stands the formations of one battle: the occupied lanes spread over the room between the layout's marks
    /// "Panel_lanes_high" and "Panel_lanes_low", and the figures as large as the occupied rows leave room for, the
    /// larger side's block reaching the middle and each in the middle of the room beside it. At rest the outer columns
    /// stand 40 points inside the frame. Zoomed by `zoom` about the middle lane, plates and all, the field from one
    /// outer column to the other is no wider than the frame, the top lane's plates stay under the high mark and the
    /// bottom lane's shadows over the low one; the room that the zoomed field leaves of the frame's width is up to 40
    /// points on each side, as much as the figures' size leaves, so the lanes' height sets the size wherever the frame
    /// is tall enough, and it is never below 8 points. Where the usual plates leave no size for that, narrow plates.
    /// With no positions, or when nothing fits, the layout's own places come back. Homes are reread.
    void compose(std::span<const int> occupied, float zoom = 1);
    /// What the figures are drawn at, over the rig's battle size: 1 in the layout's own places.
    float figureScale() const { return m_figureScale; }
    /// What the units' plates are as wide as.
    float plateWidth() const { return m_plateWidth; }
    /// Its position is the middle of its bottom edge, where a unit's feet are.
    Node& slot(int position) const;
    Vec2 home(int position) const;
    /// Takes the slots' present places as their homes.
    void rereadHomes();
    /// Stops the slot, and gives it back its place and its order.
    void sendHome(int position) const;

    static int initLocalZOrder(int position);
    void restoreOrder(int position) const;
    /// In front of everything in the target's lane.
    void raiseOver(int position, int target) const;

    Vec2 center() const { return m_center->position(); }
    /// Of the side that faces this way.
    Vec2 formationCenter(Facing side) const;

    /// Where the unit of a slot runs to; it stops `offset` short. Its home for a rule that has no destination.
    Vec2 dashDestination(DashRule rule, int position, Aim aim, float offset) const;
    /// For the places that do not depend on a figure; the origin for the others.
    Vec2 startPoint(StartPlace place, int position, Aim aim, float offset) const;

    static constexpr int kLanes = 3;
    static constexpr int kRows = 3;
    /// [row][lane] of one side, row 0 at the front.
    using Taken = std::array<std::array<bool, kLanes>, kRows>;
    /// For each side, from its edge to the middle of each row.
    using SideRows = std::array<std::array<float, kRows>, 2>;

private:
    struct Slot {
        Handle<Node> panel;
        Vec2 home;
    };
    const Slot& at(int position) const;

    /// Which rows and lanes each side's formation takes, and which lanes either does.
    struct Occupancy {
        std::array<Taken, 2> taken{};
        std::array<bool, kLanes> lanes{};
    };
    static Occupancy occupancyOf(std::span<const int> occupied);

    /// For one size of figure: the height of each lane's feet, and whether the lanes fit between the marks.
    struct Lanes {
        std::array<float, kLanes> feet;
        bool fit;
    };
    /// The used lanes stacked between the lowest mark that a shadow may reach and the highest that a plate may.
    class LaneStack {
    public:
        LaneStack(const std::array<bool, kLanes>& lanes, std::pair<float, float> marks, float zoom);
        Lanes at(float scale) const;

    private:
        std::array<float, kLanes> m_rise{};
        float m_top = 0;
        int m_used = 0;
        float m_low, m_high, m_zoom;
    };

    /// Where the slots and marks stand, and the size of the figures and plates.
    struct Composition {
        std::array<Vec2, kFieldPositions> places{};
        std::array<Vec2, 5> marks{};
        float figureScale = 1;
        float plateWidth = kPlateWidth;
    };
    std::optional<Composition> composed(const Occupancy& occupancy, std::pair<float, float> marks, float zoom) const;
    Composition standing(const SideRows& rows, const std::array<float, kLanes>& feet, float scale,
                         float plateWidth) const;
    void stand(const Composition& composition);

    Handle<Node> m_container;
    Handle<Node> m_center;
    /// The lowest that a shadow may reach, and the highest that a plate may.
    std::optional<std::pair<float, float>> m_lanes;
    std::array<Handle<Node>, 2> m_fronts;
    std::array<Handle<Node>, 2> m_centers;
    std::array<Slot, kFieldPositions> m_slots;
    std::array<Vec2, kFieldPositions> m_layoutPlaces;
    std::array<Vec2, 5> m_layoutMarks;
    float m_figureScale = 1;
    float m_plateWidth = kPlateWidth;
};

}  // namespace tarn

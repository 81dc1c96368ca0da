#include "battle/stage/Field.h"

#include <optional>

#include "base/Error.h"

namespace tarn {
namespace {

constexpr int kLanes = Field::kLanes;
constexpr int kOrderPerLane = 10;
constexpr int kActingOrder = 30;

int laneOf(int position) {
    return (position - 1) % kLanes + 1;
}

/// 0 is the front row.
int rowOf(int position) {
    return (position - 1) % kLastAttackerPosition / kLanes;
}

int positionBeside(int position, int row, int lane) {
    return (isDefenderPosition(position) ? kLastAttackerPosition : 0) + row * kLanes + lane;
}

size_t indexOf(Facing side) {
    return side == Facing::Right ? 0 : 1;
}

// A figure idling at the rig's battle size: its picture is 430 wide, drawn at 0.3 of three quarters.
constexpr float kFigureWidth = 97;
constexpr float kFeetToShadow = 13;  // its shadow reaches below its feet
constexpr float kFeetToHead = 93;
constexpr float kPlateRoom = 48;          // the plate over its head with its row of buffs, which grows with it
constexpr float kLaneGap = 14;            // between a figure's head and the shadow of the one in the lane above
constexpr float kLargestScale = 4.f / 3;  // the rig's own size
constexpr float kScaleStep = 1.f / 48;
constexpr float kEdgeRoom = 40.5f;
constexpr float kEdgeRoomStep = 2;    // what the zoom's room beside the outer columns gives way by
constexpr float kSideBySide = 7;      // between two figures of one lane
constexpr float kBetweenSides = 20;   // between the two fronts
constexpr float kRowStep = 0.55f;     // of a figure's width, between rows that share no lane
constexpr float kLongestPitch = 230;  // between lanes, however much room there is
constexpr float kFieldWidth = 720;
constexpr float kDiscDrop = 6;  // the disc's middle under the feet

constexpr int kRows = Field::kRows;
constexpr float kInnerEdge = kFieldWidth / 2 - kBetweenSides / 2;
constexpr float kSmallestWidePlateScale = 7.f / 8;  // below that, narrow plates and larger figures
constexpr float kSmallestScale = 0.75f;             // of a field that the zoom would cut otherwise
// A block a side smaller than the other stands in the middle of the room beside the larger; it may come this much of
// the way towards the middle to let the figures be larger when zoomed.
constexpr float kLeastCentring = 0.5f;

using Taken = Field::Taken;
using SideRows = Field::SideRows;

/// The rows of one side, measured from its outermost figure's outer edge.
struct Block {
    std::array<float, kRows> rows;  ///< to the middle of each row, back row first
    float width = 0;                ///< from the outermost figure's outer edge to the innermost's inner one
};

Block blockOf(const Taken& taken, float width, float plate) {
    Block block;
    const auto shareALane = [&](int a, int b) {
        for (int lane = 0; lane < kLanes; ++lane) {
            if (taken[a][lane] && taken[b][lane]) return true;
        }
        return false;
    };
    std::optional<float> outermost;
    float innermost = 0;
    for (int row = kRows - 1; row >= 0; --row) {
        float distance = row == kRows - 1 ? width / 2 : block.rows[row + 1] + kRowStep * width;
        for (int behind = row + 1; behind < kRows; ++behind) {
            if (shareALane(row, behind)) {
                distance = std::max(distance, block.rows[behind] + std::max(width, plate) + kSideBySide);
            }
        }
        block.rows[row] = distance;
        if (std::ranges::find(taken[row], true) == taken[row].end()) continue;
        if (!outermost) outermost = distance - width / 2;
        innermost = distance + width / 2;
    }
    if (!outermost) return block;
    for (float& distance : block.rows) distance -= *outermost;
    block.width = innermost - *outermost;
    return block;
}

struct Sizes {
    float width;     ///< of a figure
    float plate;     ///< of its plate, which grows with the field as it zooms
    float zoom;      ///< at which the field, outer columns and plates, must be no wider than the frame; 1 for none
    float edgeRoom;  ///< what the zoom leaves of the frame's width beside them
};

/// Distances from each side's edge to the middle of its rows: the larger block reaches the gap in the middle, and each
/// stands in the middle of the room that the larger leaves beside it, or nearer the middle where the zoom needs it.
/// Nothing when they do not fit, or when the zoomed field, from the outer edge of one outer column or its plate to the
/// other's, would leave less than `edgeRoom` of the frame's width on each side.
std::optional<SideRows> rowsOfSides(const std::array<Taken, 2>& taken, Sizes sizes) {
    const float width = sizes.width;
    std::array<Block, 2> blocks{blockOf(taken[0], width, sizes.plate), blockOf(taken[1], width, sizes.plate)};
    const float widest = std::max(blocks[0].width, blocks[1].width);
    const float edge = std::max(kEdgeRoom, kInnerEdge - widest);
    const float room = kInnerEdge - edge;
    if (widest > room) return std::nullopt;
    // How far each block stands from the gap in the middle, and from the outermost edge to the other's.
    std::array<float, 2> inner{(room - blocks[0].width) / 2, (room - blocks[1].width) / 2};
    if (sizes.zoom > 1) {
        const float outerSide = sizes.zoom * std::max(width / 2 + Field::kIdlingRoom, sizes.plate / 2);
        const float widestSpan = (kFieldWidth - 2 * sizes.edgeRoom - 2 * outerSide) / sizes.zoom;
        const float centred = kBetweenSides + blocks[0].width + blocks[1].width + inner[0] + inner[1] - width;
        const float over = centred - widestSpan;
        const float movable = (inner[0] + inner[1]) * (1 - kLeastCentring);
        if (over > movable + 0.01f) return std::nullopt;
        if (over > 0) {
            for (float& gap : inner) gap -= over * gap / (inner[0] + inner[1]);
        }
    }
    SideRows rows{};
    for (size_t side = 0; side < 2; ++side) {
        for (int row = 0; row < kRows; ++row)
            rows[side][row] = blocks[side].rows[row] + kInnerEdge - inner[side] - blocks[side].width;
    }
    return rows;
}

/// The room that the zoom leaves beside the outer columns is as much of kZoomedEdgeRoom as figures of that size allow:
/// it gives way to the figures, so that a tall frame's height makes them larger. Nothing when even the least leaves
/// them no room.
std::optional<SideRows> rowsOfSidesZoomed(const std::array<Taken, 2>& taken, float width, float plate, float zoom) {
    const auto rowsWith = [&](float edgeRoom) {
        return rowsOfSides(taken, {.width = width, .plate = plate, .zoom = zoom, .edgeRoom = edgeRoom});
    };
    if (!rowsWith(Field::kLeastZoomedEdgeRoom)) return std::nullopt;
    auto rows = rowsWith(Field::kZoomedEdgeRoom);
    for (float edgeRoom = Field::kZoomedEdgeRoom - kEdgeRoomStep; !rows; edgeRoom -= kEdgeRoomStep)
        rows = rowsWith(std::max(edgeRoom, Field::kLeastZoomedEdgeRoom));
    return rows;
}

}  // namespace

Field::Occupancy Field::occupancyOf(std::span<const int> occupied) {
    Occupancy occupancy;
    for (const int position : occupied) {
        if (!isOnField(position)) continue;
        occupancy.taken[isDefenderPosition(position) ? 1 : 0][rowOf(position)][laneOf(position) - 1] = true;
        occupancy.lanes[laneOf(position) - 1] = true;
    }
    return occupancy;
}

Field::LaneStack::LaneStack(const std::array<bool, kLanes>& lanes, std::pair<float, float> marks, float zoom)
    : m_low(marks.first), m_high(marks.second), m_zoom(zoom) {
    m_used = static_cast<int>(std::ranges::count(lanes, true));
    // How many pitches each lane's feet stand over the lowest used lane's; an unused lane goes where it would be
    // among the others.
    float shown = 0;
    for (int lane = 0; lane < kLanes; ++lane) {
        const float index = lanes[lane] ? shown++ : shown - 0.5f;
        m_rise[lane] = static_cast<float>(m_used - 1) - index;
    }
    m_top = static_cast<float>(m_used - 1);
}

// The zoom keeps the middle lane's height (that of the slots it centres on), and the plates grow with the figures: the
// top lane's plates stay under the high mark and the bottom lane's shadows over the low one, at rest and zoomed.
Field::Lanes Field::LaneStack::at(float scale) const {
    const float shadow = kFeetToShadow * scale;
    const float head = kFeetToHead * scale;
    const float middle = m_rise[1];
    const float zoomedOver = middle + m_zoom * (m_top - middle);  // pitches over the lowest feet to the top's, zoomed
    const float zoomedUnder = (m_zoom - 1) * middle;              // how much lower the lowest feet stand, zoomed
    // The lowest feet stand between `lowest` and `highest - pitch * k` for each pair of bounds.
    const float restLow = m_low + shadow;
    const float zoomedLow = m_low + m_zoom * shadow;
    const float restHigh = m_high - kPlateRoom - head;
    const float zoomedHigh = m_high - m_zoom * (kPlateRoom + head);
    float pitch = kLongestPitch;
    const auto limit = [&pitch](float room, float pitches) {
        if (pitches > 0) pitch = std::min(pitch, room / pitches);
    };
    limit(restHigh - restLow, m_top);
    limit(zoomedHigh - restLow, zoomedOver);
    limit(restHigh - zoomedLow, m_top + zoomedUnder);
    limit(zoomedHigh - zoomedLow, zoomedOver + zoomedUnder);
    const float lowest = std::max(restLow, zoomedLow + zoomedUnder * pitch);
    const float highest = std::min(restHigh - m_top * pitch, zoomedHigh - zoomedOver * pitch);
    Lanes at{.fit = highest - lowest >= -0.5f && (m_used < 2 || pitch >= shadow + head + kLaneGap)};
    for (int lane = 0; lane < kLanes; ++lane) at.feet[lane] = (lowest + highest) / 2 + m_rise[lane] * pitch;
    return at;
}

Aim Aim::of(const BattleAction& action) {
    Aim aim;
    for (const BattleTarget& target : action.target) {
        if (!isOnField(target.position)) continue;
        if (aim.first == 0) aim.first = target.position;
        aim.deepest = std::max(aim.deepest, target.position);
    }
    return aim;
}

int slotAimedAt(DashRule rule, Aim aim) {
    constexpr int kMiddleLane = 2;
    if (!isOnField(aim.first)) return 0;
    switch (rule) {
        case DashRule::Target: return aim.first;
        case DashRule::TargetColumn: return positionBeside(aim.first, 0, laneOf(aim.first));
        case DashRule::TargetRow: return positionBeside(aim.deepest, rowOf(aim.deepest), kMiddleLane);
        case DashRule::RowBeforeTarget:
            return positionBeside(aim.deepest, std::max(rowOf(aim.deepest) - 1, 0), kMiddleLane);
        default: return 0;
    }
}

Field::Field(Node& layout) : m_container(layout.get("Panel_heros")), m_center(m_container->get("Panel_center")) {
    for (size_t side = 0; side < 2; ++side) {
        m_fronts[side] = m_container->get(fmt::format("Panel_enemy_front_{}", side + 1));
        m_centers[side] = m_container->get(fmt::format("Panel_enemy_center_{}", side + 1));
    }
    for (int position = 1; Slot & slot : m_slots) {
        slot.panel = m_container->get(fmt::format("Panel_hero_{}", position));
        m_layoutPlaces[static_cast<size_t>(position - 1)] = slot.panel->position();
        restoreOrder(position++);
    }
    m_layoutMarks = {m_fronts[0]->position(), m_fronts[1]->position(), m_centers[0]->position(),
                     m_centers[1]->position(), m_center->position()};
    // Read while the field stands where its layout put it: a screen may lift it later, and lower it again.
    const auto low = layout.find("Panel_lanes_low");
    const auto high = layout.find("Panel_lanes_high");
    const auto heightOf = [this](const Node& mark) { return m_container->toLocal(mark.toWorld({})).y; };
    if (low && high) m_lanes = {heightOf(*low), heightOf(*high)};
    rereadHomes();
}

void Field::compose(std::span<const int> occupied, float zoom) {
    std::optional<Composition> composition;
    if (!occupied.empty() && m_lanes) composition = composed(occupancyOf(occupied), *m_lanes, zoom);
    stand(composition.value_or(Composition{m_layoutPlaces, m_layoutMarks, 1, kPlateWidth}));
}

/// The largest figures that the lanes' room leaves and that the zoomed field keeps inside the frame, with plates of the
/// usual width first and then with narrow ones, which let the rows of a lane stand closer. Nothing where no size fits.
std::optional<Field::Composition> Field::composed(const Occupancy& occupancy, std::pair<float, float> marks,
                                                  float zoom) const {
    const LaneStack stack(occupancy.lanes, marks, zoom);
    struct Plates {
        float width;
        float smallest;
    };
    const Plates plates[] = {{kPlateWidth, kSmallestWidePlateScale}, {kNarrowPlateWidth, kSmallestScale}};
    for (const Plates& plate : plates) {
        for (float scale = kLargestScale; scale >= plate.smallest - kScaleStep / 2; scale -= kScaleStep) {
            const Lanes lanes = stack.at(scale);
            if (!lanes.fit) continue;
            const auto rows = rowsOfSidesZoomed(occupancy.taken, kFigureWidth * scale, plate.width, zoom);
            if (rows) return standing(*rows, lanes.feet, scale, plate.width);
        }
    }
    return std::nullopt;
}

/// The slots at the distances of their rows and the feet of their lanes, and the marks moved with them.
Field::Composition Field::standing(const SideRows& rows, const std::array<float, kLanes>& feet, float scale,
                                   float plateWidth) const {
    const auto& [own, enemy] = rows;
    Composition composition{.figureScale = scale, .plateWidth = plateWidth};
    for (int position = 1; position <= kFieldPositions; ++position) {
        const bool enemySide = isDefenderPosition(position);
        const float distance = (enemySide ? enemy : own)[rowOf(position)];
        composition.places[static_cast<size_t>(position - 1)] = {enemySide ? kFieldWidth - distance : distance,
                                                                 feet[laneOf(position) - 1]};
    }
    const Vec2 shift{0, feet[1] - m_layoutPlaces[1].y};
    composition.marks = {Vec2{own[0], m_layoutMarks[0].y} + shift,
                         Vec2{kFieldWidth - enemy[0], m_layoutMarks[1].y} + shift,
                         Vec2{own[1], m_layoutMarks[2].y} + shift,
                         Vec2{kFieldWidth - enemy[1], m_layoutMarks[3].y} + shift, m_layoutMarks[4] + shift};
    return composition;
}

void Field::stand(const Composition& composition) {
    m_figureScale = composition.figureScale;
    m_plateWidth = composition.plateWidth;
    for (int position = 1; position <= kFieldPositions; ++position) {
        const Vec2 place = composition.places[static_cast<size_t>(position - 1)];
        slot(position).setPosition(place);
        if (const auto disc = m_container->find(fmt::format("Image_hero_line_{}", position))) {
            disc->setPosition(place + Vec2{0, kDiscDrop});
            disc->setScale(m_figureScale);
        }
    }
    const auto& marks = composition.marks;
    m_fronts[0]->setPosition(marks[0]);
    m_fronts[1]->setPosition(marks[1]);
    m_centers[0]->setPosition(marks[2]);
    m_centers[1]->setPosition(marks[3]);
    m_center->setPosition(marks[4]);
    rereadHomes();
}

const Field::Slot& Field::at(int position) const {
    if (!isOnField(position)) fail("the field has no position {}", position);
    return m_slots[static_cast<size_t>(position - 1)];
}

Node& Field::slot(int position) const {
    return *at(position).panel;
}

Vec2 Field::home(int position) const {
    return at(position).home;
}

void Field::rereadHomes() {
    for (Slot& slot : m_slots) slot.home = slot.panel->position();
}

void Field::sendHome(int position) const {
    slot(position).stopAllActions();
    slot(position).setPosition(home(position));
    restoreOrder(position);
}

int Field::initLocalZOrder(int position) {
    return kOrderPerLane * laneOf(position);
}

void Field::restoreOrder(int position) const {
    slot(position).setLocalZ(initLocalZOrder(position));
}

void Field::raiseOver(int position, int target) const {
    slot(position).setLocalZ(initLocalZOrder(target) + kActingOrder);
}

Vec2 Field::formationCenter(Facing side) const {
    return m_centers[indexOf(side)]->position();
}

Vec2 Field::dashDestination(DashRule rule, int position, Aim aim, float offset) const {
    const Facing side = facingAt(position);
    const Vec2 forward{signOf(side), 0};
    if (const int aimed = slotAimedAt(rule, aim)) return home(aimed) - forward * (slot(aimed).width() + offset);

    const Vec2 shift = forward * offset + Vec2{0, slot(position).height() / 2};
    switch (rule) {
        case DashRule::OpposingFront: return m_fronts[indexOf(opposite(side))]->position() - shift;
        case DashRule::OpposingCentre: return formationCenter(opposite(side)) - shift;
        case DashRule::ScreenCentre: return center() - shift;
        case DashRule::OwnCentre: return formationCenter(side) - shift;
        default: return home(position);
    }
}

Vec2 Field::startPoint(StartPlace place, int position, Aim aim, float offset) const {
    switch (place) {
        case StartPlace::OwnCentre: return dashDestination(DashRule::OwnCentre, position, aim, offset);
        case StartPlace::OpposingCentre: return dashDestination(DashRule::OpposingCentre, position, aim, offset);
        case StartPlace::ScreenCentre: return dashDestination(DashRule::ScreenCentre, position, aim, offset);
        case StartPlace::Target:
            return home(isOnField(aim.first) ? aim.first : position) - Vec2{signOf(facingAt(position)) * offset, 0};
        default: return {};
    }
}

}  // namespace tarn

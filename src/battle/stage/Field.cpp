#include "battle/stage/Field.h"

#include <optional>

#include "base/Error.h"

namespace tarn {
namespace {

constexpr int kLanes = 3;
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
constexpr float kPlateRoom = 48;  // the plate over its head with its row of buffs, which keeps its size
constexpr float kPlateWidth = 98;
constexpr float kLaneGap = 14;            // between a figure's head and the shadow of the one in the lane above
constexpr float kLargestScale = 4.f / 3;  // the rig's own size
constexpr float kScaleStep = 1.f / 48;
constexpr float kEdgeRoom = 40.5f;
constexpr float kSideBySide = 7;      // between two figures of one lane
constexpr float kBetweenSides = 20;   // between the two fronts
constexpr float kRowStep = 0.55f;     // of a figure's width, between rows that share no lane
constexpr float kLongestPitch = 230;  // between lanes, however much room there is
constexpr float kFieldWidth = 720;
constexpr float kDiscDrop = 6;  // the disc's middle under the feet

constexpr int kRows = 3;
constexpr float kInnerEdge = kFieldWidth / 2 - kBetweenSides / 2;
constexpr float kZoomedEdgeRoom = 10;           // what the zoom leaves of the frame beside the outer columns
constexpr float kSmallestZoomedScale = 0.875f;  // below that the zoom may cut the outer columns instead

using Taken = std::array<std::array<bool, kLanes>, kRows>;

/// The rows of one side, measured from its outermost figure's outer edge.
struct Block {
    std::array<float, kRows> rows;  ///< to the middle of each row, back row first
    float width = 0;                ///< from the outermost figure's outer edge to the innermost's inner one
};

Block blockOf(const Taken& taken, float width) {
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
                distance = std::max(distance, block.rows[behind] + std::max(width, kPlateWidth) + kSideBySide);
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

/// Distances from each side's edge to the middle of its rows: the larger block reaches the gap in the middle, and each
/// stands in the middle of the room that the larger leaves beside it. Nothing when they do not fit, or when `zoom`
/// about any point would take an outer column out of the frame.
std::optional<std::array<std::array<float, kRows>, 2>> rowsOfSides(const std::array<Taken, 2>& taken, float width,
                                                                   float zoom) {
    std::array<Block, 2> blocks{blockOf(taken[0], width), blockOf(taken[1], width)};
    const float widest = std::max(blocks[0].width, blocks[1].width);
    const float edge = std::max(kEdgeRoom, kInnerEdge - widest);
    const float room = kInnerEdge - edge;
    if (widest > room) return std::nullopt;
    const float span = kFieldWidth - 2 * edge - (2 * room - blocks[0].width - blocks[1].width) / 2;
    if (zoom > 1 && span * zoom > kFieldWidth - 2 * kZoomedEdgeRoom) return std::nullopt;
    std::array<std::array<float, kRows>, 2> rows{};
    for (size_t side = 0; side < 2; ++side) {
        for (int row = 0; row < kRows; ++row)
            rows[side][row] = blocks[side].rows[row] + edge + (room - blocks[side].width) / 2;
    }
    return rows;
}

}  // namespace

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
    std::array<Vec2, kFieldPositions> places = m_layoutPlaces;
    std::array<Vec2, 5> marks = m_layoutMarks;
    m_figureScale = 1;
    if (!occupied.empty() && m_lanes) {
        std::array<Taken, 2> taken{};  // [side][row][lane]
        std::array<bool, kLanes> lanes{};
        for (const int position : occupied) {
            if (!isOnField(position)) continue;
            taken[isDefenderPosition(position) ? 1 : 0][rowOf(position)][laneOf(position) - 1] = true;
            lanes[laneOf(position) - 1] = true;
        }
        const float low = m_lanes->first;
        const float high = m_lanes->second;
        const int used = static_cast<int>(std::ranges::count(lanes, true));
        // How many pitches each lane's feet stand over the lowest used lane's; an unused lane goes where it would be
        // among the others.
        std::array<float, kLanes> rise{};
        float shown = 0;
        for (int lane = 0; lane < kLanes; ++lane) {
            const float index = lanes[lane] ? shown++ : shown - 0.5f;
            rise[lane] = static_cast<float>(used - 1) - index;
        }
        const float top = static_cast<float>(used - 1);

        // The zoom keeps the middle lane's height (that of the slots it centres on), and the plates keep their size:
        // the top lane's plates must stay under `high` at rest and zoomed.
        struct Lanes {
            std::array<float, kLanes> feet;
            bool fit;
        };
        const auto lanesAt = [&](float scale) {
            const float lowest = low + kFeetToShadow * scale;
            const float headRoom = high - kPlateRoom - lowest;
            const float head = kFeetToHead * scale;
            const float zoomedPitches = rise[1] + zoom * (top - rise[1]);
            float pitch = kLongestPitch;
            if (top > 0) pitch = std::min(pitch, (headRoom - head) / top);
            if (zoomedPitches > 0) pitch = std::min(pitch, (headRoom - zoom * head) / zoomedPitches);
            const float slack = std::min(headRoom - head - top * pitch, headRoom - zoom * head - zoomedPitches * pitch);
            Lanes at{.fit = slack >= -0.5f && (used < 2 || pitch >= (kFeetToShadow + kFeetToHead) * scale + kLaneGap)};
            for (int lane = 0; lane < kLanes; ++lane) at.feet[lane] = lowest + slack / 2 + rise[lane] * pitch;
            return at;
        };

        // First as large as keeps the zoomed field's outer columns in the frame; where no size does, as large as fits
        // at rest, and the zoom takes as much off each side.
        bool placed = false;
        for (const float zoomed : {zoom, 1.f}) {
            if (placed || (zoomed != 1 && zoom <= 1)) continue;
            const float smallest = zoomed > 1 ? kSmallestZoomedScale : 1;
            for (float scale = kLargestScale; scale >= smallest - kScaleStep / 2; scale -= kScaleStep) {
                const bool last = zoomed == 1 && scale < 1 + kScaleStep / 2;
                const auto rows = rowsOfSides(taken, kFigureWidth * scale, zoomed);
                const Lanes lanesOf = lanesAt(scale);
                if (!rows && last) break;  // the layout's places, which hold every position
                if (!rows || (!lanesOf.fit && !last)) continue;

                const auto& [own, enemy] = *rows;
                const auto& feet = lanesOf.feet;
                m_figureScale = scale;
                for (int position = 1; position <= kFieldPositions; ++position) {
                    const bool enemySide = isDefenderPosition(position);
                    const float distance = (enemySide ? enemy : own)[rowOf(position)];
                    places[static_cast<size_t>(position - 1)] = {enemySide ? kFieldWidth - distance : distance,
                                                                 feet[laneOf(position) - 1]};
                }
                const Vec2 shift{0, feet[1] - m_layoutPlaces[1].y};
                marks = {Vec2{own[0], m_layoutMarks[0].y} + shift,
                         Vec2{kFieldWidth - enemy[0], m_layoutMarks[1].y} + shift,
                         Vec2{own[1], m_layoutMarks[2].y} + shift,
                         Vec2{kFieldWidth - enemy[1], m_layoutMarks[3].y} + shift, m_layoutMarks[4] + shift};
                placed = true;
                break;
            }
        }
    }
    for (int position = 1; position <= kFieldPositions; ++position) {
        const Vec2 place = places[static_cast<size_t>(position - 1)];
        slot(position).setPosition(place);
        if (const auto disc = m_container->find(fmt::format("Image_hero_line_{}", position))) {
            disc->setPosition(place + Vec2{0, kDiscDrop});
            disc->setScale(m_figureScale);
        }
    }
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

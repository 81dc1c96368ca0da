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
constexpr float kPlateRoom = 28;          // the plate over its head, which keeps its size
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

/// Distances from the side's own edge to the middle of each row, back row first; nothing when they do not fit.
std::optional<std::array<float, kRows>> rowsOfSide(const std::array<std::array<bool, kLanes>, kRows>& taken,
                                                   float width) {
    std::array<float, kRows> at{};
    const auto shareALane = [&](int a, int b) {
        for (int lane = 0; lane < kLanes; ++lane) {
            if (taken[a][lane] && taken[b][lane]) return true;
        }
        return false;
    };
    const float inner = kFieldWidth / 2 - kBetweenSides / 2;
    std::optional<float> outermost;
    std::optional<float> innermost;
    for (int row = kRows - 1; row >= 0; --row) {
        float distance = row == kRows - 1 ? kEdgeRoom + width / 2 : at[row + 1] + kRowStep * width;
        for (int behind = row + 1; behind < kRows; ++behind) {
            if (shareALane(row, behind)) distance = std::max(distance, at[behind] + width + kSideBySide);
        }
        at[row] = distance;
        if (std::ranges::find(taken[row], true) == taken[row].end()) continue;
        if (!outermost) outermost = distance - width / 2;
        innermost = distance + width / 2;
    }
    if (!innermost) return at;
    if (*innermost > inner) return std::nullopt;
    // The block stands in the middle of its half.
    const float shift = (kEdgeRoom + inner - *outermost - *innermost) / 2;
    for (float& distance : at) distance += shift;
    return at;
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

void Field::compose(std::span<const int> occupied) {
    std::array<Vec2, kFieldPositions> places = m_layoutPlaces;
    std::array<Vec2, 5> marks = m_layoutMarks;
    m_figureScale = 1;
    if (!occupied.empty() && m_lanes) {
        // [side][row][lane]
        std::array<std::array<std::array<bool, kLanes>, kRows>, 2> taken{};
        std::array<bool, kLanes> lanes{};
        for (const int position : occupied) {
            if (!isOnField(position)) continue;
            taken[isDefenderPosition(position) ? 1 : 0][rowOf(position)][laneOf(position) - 1] = true;
            lanes[laneOf(position) - 1] = true;
        }
        const float low = m_lanes->first;
        const float high = m_lanes->second;
        const int used = static_cast<int>(std::ranges::count(lanes, true));

        for (float scale = kLargestScale; scale >= 1 - kScaleStep / 2; scale -= kScaleStep) {
            const float lowest = low + kFeetToShadow * scale;
            const float highest = high - kFeetToHead * scale - kPlateRoom;
            const float pitch =
                used > 1 ? std::min((highest - lowest) / static_cast<float>(used - 1), kLongestPitch) : kLongestPitch;
            const bool lanesFit = scale <= 1 || pitch >= (kFeetToShadow + kFeetToHead) * scale + kPlateRoom / 2;
            const auto own = rowsOfSide(taken[0], kFigureWidth * scale);
            const auto enemy = rowsOfSide(taken[1], kFigureWidth * scale);
            if ((!lanesFit || !own || !enemy) && scale > 1 + kScaleStep / 2) continue;
            if (!own || !enemy) break;  // the layout's places, which hold every position

            // Every lane gets a height; those unused go where they would be among the others.
            std::array<float, kLanes> feet{};
            const float middle = (lowest + highest) / 2;
            float shown = 0;
            for (int lane = 0; lane < kLanes; ++lane) {
                const float index = lanes[lane] ? shown++ : shown - 0.5f;
                feet[lane] = middle + (static_cast<float>(used - 1) / 2 - index) * pitch;
            }
            m_figureScale = scale;
            for (int position = 1; position <= kFieldPositions; ++position) {
                const bool enemySide = isDefenderPosition(position);
                const float distance = (enemySide ? *enemy : *own)[rowOf(position)];
                places[static_cast<size_t>(position - 1)] = {enemySide ? kFieldWidth - distance : distance,
                                                             feet[laneOf(position) - 1]};
            }
            const Vec2 shift{0, feet[1] - m_layoutPlaces[1].y};
            marks = {Vec2{(*own)[0], m_layoutMarks[0].y} + shift,
                     Vec2{kFieldWidth - (*enemy)[0], m_layoutMarks[1].y} + shift,
                     Vec2{(*own)[1], m_layoutMarks[2].y} + shift,
                     Vec2{kFieldWidth - (*enemy)[1], m_layoutMarks[3].y} + shift, m_layoutMarks[4] + shift};
            break;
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

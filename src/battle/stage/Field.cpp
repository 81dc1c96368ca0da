#include "battle/stage/Field.h"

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
        restoreOrder(position++);
    }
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

/*
 * Rebuilds the hit points and statuses of units from a battle record. The constructor takes the
 * values listed for a round and replays its actions up to a place; advanceTo then applies one
 * further action at a time and reports whom it touched. m_lastApplied keeps the same action from
 * counting twice in a row. Two free functions group a unit's statuses by kind, one for the icon
 * strip and one for the explaining popup.
 */
#include "battle/overlay/StatusTracker.h"

#include <algorithm>

namespace tarn {
namespace {
constexpr int kBeneficial = 1;
constexpr int kHarmful = 2;

const BattleAction* actionAt(const BattleRecord& record, route::ActionPlace place) {
    const BattleRound* round = record.findRound(place.roundIndex);
    if (!round) return nullptr;
    const FireGroup group = round->getFireData(place.fireIndex);
    // actionIndex counts from 1, so 3 reads group[2]. An index of 0 wraps to a huge number, fails
    // the bounds check and gives null.
    const auto index = static_cast<size_t>(place.actionIndex - 1);
    return index < group.size() ? group[index] : nullptr;
}

// A status whose Flagshow is neither of the two values passes no filter, not even All.
bool passes(const TAB_Buffer& status, StatusFilter filter) {
    if (status.Flagshow == kBeneficial) return filter != StatusFilter::Harmful;
    return status.Flagshow == kHarmful && filter != StatusFilter::Beneficial;
}

template <class Counts>
std::vector<StatusGroup> groupByKind(std::span<const BattleBuff> buffs, Counts counts) {
    std::vector<StatusGroup> groups;
    for (const BattleBuff& buff : buffs) {
        const auto status = g_tab<TAB_Buffer>(buff.configid);
        if (!status || !counts(*status)) continue;
        // Statuses are of one kind when their EffectShow is equal. With kinds 7, 9, 7 the result
        // is 7 with count 2, then 9 with count 1; `first` stays the earliest status and supplies
        // the icon.
        const auto group = std::ranges::find_if(
            groups, [&](const StatusGroup& each) { return each.first->EffectShow == status->EffectShow; });
        if (group == groups.end()) {
            groups.push_back({status});
        } else {
            ++group->count;
        }
    }
    return groups;
}
}  // namespace

StatusTracker::StatusTracker(BattleRecordPtr record, route::ActionPlace place)
    : m_record(std::move(record)), m_place(place) {
    const BattleRound* round = m_record->findRound(place.roundIndex);
    if (!round) return;
    for (const Warrior& warrior : round->warrior) m_units[warrior.id] = {warrior.curr_hp, warrior.buffer};
    if (place == route::ActionPlace{}) return;

    const BattleAction* last = actionAt(*m_record, place);
    for (const BattleAction& action : round->action) {
        if (action.isPlayed()) apply(action);
        // Compared by address, after the action has been applied, so the one at `place` is
        // included. If `place` names no action, `last` is null and the whole round is replayed.
        if (&action == last) break;
    }
}

// Applies a single action and does not catch up on any in between, so it has to be called for each
// action in turn. The place is stored even when nothing is applied.
std::vector<int64_t> StatusTracker::advanceTo(route::ActionPlace place) {
    m_place = place;
    const BattleAction* action = actionAt(*m_record, place);
    return action && action != m_lastApplied ? apply(*action) : std::vector<int64_t>();
}

std::vector<int64_t> StatusTracker::apply(const BattleAction& action) {
    m_lastApplied = &action;
    std::vector<int64_t> changed;
    for (const BattleTarget& target : action.target) {
        const auto found = m_units.find(target.id);
        if (found == m_units.end()) continue;
        Unit& unit = found->second;
        // off_hp is a signed change: 300 with -450 gives -150, which the next line raises to 0. If
        // the sum overflows, the change itself replaces the wrapped result.
        if (__builtin_add_overflow(unit.hp, target.off_hp, &unit.hp)) unit.hp = target.off_hp;
        unit.hp = std::max<int64_t>(unit.hp, 0);
        // The target carries its full list of statuses, which replaces the old one and is not
        // merged into it.
        unit.buffs = target.buffer;
        changed.push_back(target.id);
    }
    return changed;
}

const StatusTracker::Unit* StatusTracker::find(int64_t id) const {
    const auto found = m_units.find(id);
    return found == m_units.end() ? nullptr : &found->second;
}

std::vector<StatusGroup> statusIcons(std::span<const BattleBuff> buffs) {
    // Counts every status first and tests only the first of each kind afterwards, unlike
    // statusLines, which filters before it counts.
    std::vector<StatusGroup> groups = groupByKind(buffs, [](const TAB_Buffer&) { return true; });
    std::erase_if(groups, [](const StatusGroup& group) {
        return !passes(*group.first, StatusFilter::All) || group.first->BuffIcon == 0;
    });
    return groups;
}

std::vector<StatusGroup> statusLines(std::span<const BattleBuff> buffs, StatusFilter filter) {
    std::vector<StatusGroup> groups =
        groupByKind(buffs, [filter](const TAB_Buffer& status) { return passes(status, filter); });
    // Drops kinds without an EffectShow row; UIBuffShow reads that row without checking it again.
    std::erase_if(groups, [](const StatusGroup& group) { return !g_tab<TAB_EffectShow>(group.first->EffectShow); });
    return groups;
}

}  // namespace tarn

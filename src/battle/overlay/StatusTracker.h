// Who is alive and carries which statuses at some point of a battle, worked out from its record.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "battle/playback/BattleRecord.h"
#include "data/Table.h"
#include "screens/routes/battlescreen.h"

namespace tarn {

struct TAB_Buffer;

class StatusTracker {
public:
    struct Unit {
        int64_t hp = 0;
        std::vector<BattleBuff> buffs;
    };

    /// Stands after the action at `place`. At the very first place, it stands before any.
    StatusTracker(BattleRecordPtr record, route::ActionPlace place);

    /// Goes on to after the action at `place`; an action never counts twice. Returns the units that it changed.
    std::vector<int64_t> advanceTo(route::ActionPlace place);

    route::ActionPlace place() const { return m_place; }
    /// Null for a unit that the round does not list.
    const Unit* find(int64_t id) const;

private:
    BattleRecordPtr m_record;
    route::ActionPlace m_place;
    std::map<int64_t, Unit> m_units;
    int m_round = 0;       ///< whose start states `m_units` began with
    size_t m_applied = 0;  ///< of that round's actions
};

/// The statuses of one kind (`EffectShow`) on a unit.
struct StatusGroup {
    RowRef<TAB_Buffer> first;
    int count = 1;
};

enum class StatusFilter { All, Beneficial, Harmful };

/// The kinds that have an icon in a unit's strip, in the order they first occur.
std::vector<StatusGroup> statusIcons(std::span<const BattleBuff> buffs);
/// The kinds that the popup explains.
std::vector<StatusGroup> statusLines(std::span<const BattleBuff> buffs, StatusFilter filter);

}  // namespace tarn

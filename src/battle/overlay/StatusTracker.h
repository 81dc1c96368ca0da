// Who is alive and carries which statuses at some point of a battle, worked out from its record.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "battle/playback/BattleRecord.h"
#include "data/tables/SkillTables.h"
#include "screens/routes/battlescreen.h"

namespace tarn {

class StatusTracker {
public:
    struct Unit {
        int64_t hp = 0;
        std::vector<BattleBuff> buffs;
    };

    /// Stands after the action at `place`. At the very first place, it stands before any.
    StatusTracker(BattleRecordPtr record, route::ActionPlace place);

    /// Applies the action at `place`, unless it is the one applied last. Returns the units that it changed.
    std::vector<int64_t> advanceTo(route::ActionPlace place);

    route::ActionPlace place() const { return m_place; }
    /// Null for a unit that the round does not list.
    const Unit* find(int64_t id) const;

private:
    std::vector<int64_t> apply(const BattleAction& action);

    BattleRecordPtr m_record;
    route::ActionPlace m_place;
    std::map<int64_t, Unit> m_units;
    const BattleAction* m_lastApplied = nullptr;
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

// The prologue's two scripted battles as the stage plays them: each battle's units, and for each beat of its script
// the blow it deals. A beat names only its actor and every unit's life after it; whoever's life changed is its target.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/playback/BattleRecord.h"

namespace tarn {

struct TAB_FirstFightHero;
struct TAB_FirstFightPlay;

/// One unit hit by a beat.
struct PrologueTarget {
    int position = 0;
    /// New life minus old: below 0 damage, above 0 healing.
    int64_t off_hp = 0;
    bool strike = false;
    std::vector<int> buffer;
    std::vector<std::string_view> buffshow;
};

/// The positions of the units that a beat's lists count, in their order: ascending slots, artifacts left out.
std::vector<int> unitOrder(const std::vector<const TAB_FirstFightHero*>& units);

/// Whose life the beat changes from `lives` (in unit order), in slot order. A beat whose lists do not have an entry
/// for each unit fails, naming the row.
std::vector<PrologueTarget> prologueTargets(const std::vector<int>& order, const std::vector<int64_t>& lives,
                                            const TAB_FirstFightPlay& beat);

/// The ids of a beat's buff list as the stage shows them: one entry a kind of buff that has an icon, its layers the
/// number of ids of that kind. An id without a row is left out.
std::vector<BattleBuff> prologueBuffs(const std::vector<int>& ids);

/// The warrior id of an artifact, which no unit's position takes.
inline constexpr int64_t kArtifactWarriorBase = 1000;

class PrologueBattle {
public:
    /// The units and beats of battle 1 or 2, in ascending row id. Fails when it has none.
    explicit PrologueBattle(int battleId);

    int battleId() const { return m_battleId; }
    const std::vector<const TAB_FirstFightHero*>& units() const { return m_units; }
    const std::vector<const TAB_FirstFightPlay*>& beats() const { return m_beats; }
    const std::vector<int>& order() const { return m_order; }
    /// Its units as the stage places them, at their starting life; artifacts on their side, off the field.
    const BattleRecord& record() const { return *m_record; }
    /// The round of its last beat, which the round label counts to.
    int lastRound() const;

    /// The blow of a beat, whose targets the caller has worked out; it lives as long as the battle.
    const BattleAction& actionOf(size_t beat, const std::vector<PrologueTarget>& targets);

private:
    int m_battleId;
    std::vector<const TAB_FirstFightHero*> m_units;
    std::vector<const TAB_FirstFightPlay*> m_beats;
    std::vector<int> m_order;
    std::shared_ptr<BattleRecord> m_record;
    std::vector<std::unique_ptr<BattleAction>> m_actions;
};

}  // namespace tarn

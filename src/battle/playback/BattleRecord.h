// A battle as the server fought it: an immutable copy of battle::BattleData, with the same names and list orders.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "proto/battle.pb.h"

namespace tarn {

enum class WarriorType { Unknown = 0, Hero = 1, Artifact = 2, Companion = 3, Monster = 4 };
/// Only Skill and Buff actions are played.
enum class ActionType { Unknown = 0, Skill = 1, Buff = 2 };
enum class HitFlagKind { None = 0, Miss = 1, Strike = 2, Absorb = 3, Immune = 4, Resist = 5 };

/// The attacker stands on positions 1 to 9, the defender on 10 to 18; artifacts and companions have position 0.
inline constexpr int kLastAttackerPosition = 9;
inline constexpr int kFieldPositions = 18;

constexpr bool isOnField(int position) {
    return position >= 1 && position <= kFieldPositions;
}
constexpr bool isDefenderPosition(int position) {
    return position > kLastAttackerPosition;
}

struct BattleBuff {
    int configid = 0;  ///< in TAB_Buffer
    int layers = 0;
    uint64_t id = 0;
};

/// A unit at one moment.
struct Warrior {
    int64_t id = 0;  ///< unique within the battle
    WarriorType wtype = WarriorType::Unknown;
    int configid = 0;  ///< in the table of its kind
    int position = 0;
    int level = 0;
    int64_t curr_hp = 0;
    int64_t max_hp = 0;
    int cooldown = 0;
    int star = 0;
    bool reinforcement = false;  ///< joins only after the story before the battle
    int64_t battlepower = 0;
    std::vector<int> skill;
    std::vector<BattleBuff> buffer;
};

struct HitFlag {
    HitFlagKind flag = HitFlagKind::None;
    int64_t value = 0;
};

/// What an action does to one unit.
struct BattleTarget {
    int64_t id = 0;
    int position = 0;
    int64_t off_hp = 0;  ///< below 0 damage, above 0 healing
    int64_t max_hp = 0;
    std::vector<HitFlag> flag;
    std::vector<BattleBuff> buffer;  ///< all the unit's buffs after the action

    bool has(HitFlagKind kind) const;
};

struct BattleAction {
    ActionType atype = ActionType::Unknown;
    int configid = 0;   ///< in TAB_Effect
    int fireindex = 0;  ///< the step of the round that it belongs to, from 1
    int skillid = 0;
    int byeffectid = 0;  ///< above 0: its results are shown when that effect of the same step hits
    int64_t costerid = 0;
    int position = 0;
    std::vector<BattleTarget> target;

    bool isPlayed() const { return atype == ActionType::Skill || atype == ActionType::Buff; }
    /// The id in TAB_EffectPerfor; 0 when only numbers are shown, or the effect is unknown.
    int performanceId() const;
};

/// The actions of one fire index, in playing order. They live as long as their record.
using FireGroup = std::vector<const BattleAction*>;

struct BattleRound {
    int round = 0;
    std::vector<Warrior> warrior;  ///< at the start of the round
    std::vector<BattleAction> action;

    /// Null when there is none.
    const Warrior* findWarrior(int64_t id) const;
    FireGroup getFireData(int fireindex) const;
};

struct BattleSide {
    int64_t id = 0;
    int etype = 0;
    std::string name;
    int formationid = 0;
    std::vector<Warrior> warrior;  ///< at the start of the battle

    bool isMonsters() const { return etype == 1; }
    int64_t power() const;
    /// The first of that kind; null when there is none.
    const Warrior* find(WarriorType kind) const;
};

struct BattleRecord {
    int sceneid = 0;
    int maxround = 0;
    int goundid = 0;  ///< the fight type, in TAB_FightGround
    int returncode = 0;
    std::vector<BattleRound> round;
    BattleSide atk;
    BattleSide def;
    std::vector<battle::NoteItem> notes;

    /// For the attacker.
    bool won() const { return returncode == 1; }
    /// By its place in the list, from 1; null when there is none.
    const BattleRound* findRound(int roundIndex) const;
};

using BattleRecordPtr = std::shared_ptr<const BattleRecord>;

/// Copies a reply's `data`. Never null and never fails: what is wrong with the record (see RecordFaults.h) is reported
/// as one error, and the record is kept as it came.
BattleRecordPtr getBattleData(const battle::BattleData& data);

}  // namespace tarn

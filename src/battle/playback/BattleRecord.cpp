/*
 * Turns the server's battle message into an immutable record and answers lookups on it.
 * getBattleData() copies the message from the top down, with one small copy function for each
 * nested type, so the record's units, rounds and actions do not refer back to the message. Then
 * faultsOf() inspects the finished copy, and its findings go out as one error. The lookups return
 * pointers into the record's own vectors, so a caller must keep the record alive while it uses
 * them.
 */
#include "battle/playback/BattleRecord.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Error.h"
#include "battle/playback/RecordFaults.h"
#include "data/tables/SkillTables.h"

namespace tarn {
namespace {

/// A number too large for an int comes out negative, and so names no row, position or step.
int narrow(uint32_t number) {
    // 4294967295 becomes -1, which findRound() and isOnField() both reject.
    return static_cast<int>(number);
}

template <class Messages, class Copy>
auto copyEach(const Messages& messages, Copy copy) {
    // The element type is whatever `copy` returns. decltype does not run its operand, so an empty
    // list is not dereferenced here.
    std::vector<decltype(copy(*messages.begin()))> copies;
    copies.reserve(messages.size());
    for (const auto& message : messages) copies.push_back(copy(message));
    return copies;
}

BattleBuff copyBuff(const battle::Buffer& buff) {
    return {.configid = narrow(buff.configid()), .layers = narrow(buff.layers()), .id = buff.id()};
}

// The casts to enums keep numbers that have no enumerator, so code that switches on wtype must
// expect them. Only the value 1 sets reinforcement.
Warrior copyWarrior(const battle::WarriorInfo& warrior) {
    return {.id = warrior.id(),
            .wtype = static_cast<WarriorType>(warrior.wtype()),
            .configid = narrow(warrior.configid()),
            .position = narrow(warrior.position()),
            .level = narrow(warrior.level()),
            .curr_hp = warrior.curr_hp(),
            .max_hp = warrior.max_hp(),
            .cooldown = narrow(warrior.cooldown()),
            .star = narrow(warrior.star()),
            .reinforcement = warrior.reinforcement() == 1,
            .battlepower = warrior.battlepower(),
            .skill = copyEach(warrior.skill(), narrow),
            .buffer = copyEach(warrior.buffer(), copyBuff)};
}

HitFlag copyFlag(const battle::Flag& flag) {
    return {.flag = static_cast<HitFlagKind>(flag.flag()), .value = flag.value()};
}

BattleTarget copyTarget(const battle::Target& target) {
    return {.id = target.id(),
            .position = narrow(target.position()),
            .off_hp = target.off_hp(),
            .max_hp = target.max_hp(),
            .flag = copyEach(target.flag(), copyFlag),
            .buffer = copyEach(target.buffer(), copyBuff)};
}

BattleAction copyAction(const battle::Action& action) {
    return {.atype = static_cast<ActionType>(action.atype()),
            .configid = narrow(action.configid()),
            .fireindex = narrow(action.fireindex()),
            .skillid = narrow(action.skillid()),
            .byeffectid = narrow(action.byeffectid()),
            .costerid = action.costerid(),
            .position = narrow(action.position()),
            .target = copyEach(action.target(), copyTarget)};
}

BattleRound copyRound(const battle::Round& round) {
    return {.round = narrow(round.round()),
            .warrior = copyEach(round.warrior(), copyWarrior),
            .action = copyEach(round.action(), copyAction)};
}

BattleSide copySide(const battle::EntiyInfo& side) {
    return {.id = side.id(),
            .etype = narrow(side.etype()),
            .name = side.name(),
            .formationid = narrow(side.formationid()),
            .warrior = copyEach(side.warrior(), copyWarrior)};
}

}  // namespace

bool BattleTarget::has(HitFlagKind kind) const {
    return std::ranges::find(flag, kind, &HitFlag::flag) != flag.end();
}

int BattleAction::performanceId() const {
    // An unknown effect gives 0 just like an effect without a performance, so callers need no
    // check of their own.
    const auto effect = g_tab<TAB_Effect>(configid);
    return effect ? effect->PerforID : 0;
}

const Warrior* BattleRound::findWarrior(int64_t id) const {
    const auto found = std::ranges::find(warrior, id, &Warrior::id);
    return found != warrior.end() ? &*found : nullptr;
}

// Scans the whole list, so the actions of a step need not be adjacent, and the group keeps their
// list order. An index without played actions gives an empty group, which
// PlaybackCursor::advance() takes as the sign that the round is over.
FireGroup BattleRound::getFireData(int fireindex) const {
    FireGroup group;
    for (const BattleAction& each : action) {
        if (each.fireindex == fireindex && each.isPlayed()) group.push_back(&each);
    }
    return group;
}

int64_t BattleSide::power() const {
    uint64_t sum = 0;  // unsigned, so that absurd figures wrap instead of overflowing
    for (const Warrior& each : warrior) sum += static_cast<uint64_t>(each.battlepower);
    return static_cast<int64_t>(sum);
}

const Warrior* BattleSide::find(WarriorType kind) const {
    const auto found = std::ranges::find(warrior, kind, &Warrior::wtype);
    return found != warrior.end() ? &*found : nullptr;
}

const BattleRound* BattleRecord::findRound(int roundIndex) const {
    // Indexes count from 1: in a record of three rounds, 3 gives round[2], while 0 and 4 give
    // null. std::ssize is signed, so a negative index compares correctly.
    return roundIndex >= 1 && roundIndex <= std::ssize(round) ? &round[roundIndex - 1] : nullptr;
}

BattleRecordPtr getBattleData(const battle::BattleData& data) {
    auto record =
        std::make_shared<const BattleRecord>(BattleRecord{.sceneid = narrow(data.sceneid()),
                                                          .maxround = narrow(data.maxround()),
                                                          .goundid = narrow(data.goundid()),
                                                          .returncode = data.returncode(),
                                                          .round = copyEach(data.round(), copyRound),
                                                          .atk = copySide(data.atk()),
                                                          .def = copySide(data.def()),
                                                          .notes = {data.notes().begin(), data.notes().end()}});
    // Faults are reported but do not stop anything: the same record is returned either way, so
    // playback has to cope with each of them.
    if (const std::vector<std::string> faults = faultsOf(*record); !faults.empty()) {
        reportError(fmt::format("Bad battle record of fight type {}: {}", record->goundid, fmt::join(faults, "; ")));
    }
    return record;
}

}  // namespace tarn

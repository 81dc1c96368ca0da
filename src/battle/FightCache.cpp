/*
 * Carries a challenge from request to result. await stores the pending request by fight type,
 * settle turns its reply into a battle or a failure signal, and begin stores the battle with its
 * end time. A one-second timer then looks for battles whose time is up and that no screen shows,
 * and ends them. Pending challenges and running battles are separate maps, so a new challenge can
 * be sent while an older battle of its type still runs.
 */
#include "battle/FightCache.h"

#include "base/Clock.h"
#include "battle/BattleMode.h"
#include "battle/Battles.h"
#include "battle/playback/CatchUp.h"
#include "engine/scene/Node.h"

namespace tarn {
namespace {
const RegisterCache<FightCache> registration{ReceiverRank::FightCache, kNoMessages};

double endTimeOf(const Battle& battle) {
    return Clock::current().now() + playbackSeconds(*battle.record, savedPlaySpeed());
}
}  // namespace

FightCache::FightCache() {
    timers().every(1, [this] { scheduleCall(); });
}

void FightCache::await(BattleMode& mode, const Send& send) {
    if (m_challenges.contains(mode.type())) return;
    // Both callbacks share ownership of the mode, so it outlives a screen that closes before the
    // reply.
    const std::shared_ptr<BattleMode> kept = mode.shared_from_this();
    m_challenges[mode.type()] =
        send([this, kept](const Inbound& reply) { settle(kept, &reply); }, [this, kept] { settle(kept, nullptr); });
}

void FightCache::settle(std::shared_ptr<BattleMode> mode, const Inbound* reply) {
    // Erased before the outcome is announced, so a listener may challenge again at once. `mode` is
    // held by value and does not depend on the erased entry.
    m_challenges.erase(mode->type());
    BattleOutcome outcome;
    // A lost request, a refusal and a reply that cannot be read all leave the record null and end
    // in challengeFailed.
    if (reply && reply->succeeded()) guarded([&] { outcome = mode->readReply(*reply); });
    if (outcome.record) {
        begin(std::move(mode), std::move(outcome));
    } else {
        challengeFailed.emit(mode->type());
    }
}

void FightCache::begin(std::shared_ptr<BattleMode> mode, BattleOutcome outcome) {
    const auto battle = std::make_shared<const Battle>(Battle{std::move(outcome), std::move(mode)});
    modify([&](FightCache& self) {
        self.m_battles[battle->mode->type()] = {
            .battle = battle, .endTime = endTimeOf(*battle), .changeTime = Clock::current().nowSeconds()};
        // Emitted after the entry is stored, so listeners that ask battleData find this battle.
        self.battleBegun.emit(battle);
    });
}

void FightCache::restartClock(FightType type) {
    modify([type](FightCache& self) {
        const auto found = self.m_battles.find(type);
        if (found == self.m_battles.end()) return false;
        found->second.endTime = endTimeOf(*found->second.battle);
        return true;
    });
}

void FightCache::setBattleData(const Battle& battle, PlaybackPoint point) {
    modify([&](FightCache& self) {
        const auto found = self.m_battles.find(battle.mode->type());
        // Compared by identity: a screen that leaves a battle already replaced by another of its
        // type must not write its point into the newer entry.
        if (found == self.m_battles.end() || found->second.battle.get() != &battle) return false;
        found->second.changeTime = Clock::current().nowSeconds();
        found->second.leftAt = point;
        return true;
    });
}

void FightCache::removeBattleData(FightType type) {
    modify([type](FightCache& self) { return self.m_battles.erase(type) > 0; });
}

BattlePtr FightCache::battleData(FightType type) {
    const auto found = current().m_battles.find(type);
    return found == current().m_battles.end() ? nullptr : found->second.battle;
}

PlaybackPoint FightCache::pointReached(FightType type, PlaySpeed speed) {
    const auto found = current().m_battles.find(type);
    if (found == current().m_battles.end()) return {};
    const Entry& entry = found->second;
    // Counted from when `leftAt` was noted, not from the battle's start: noted at second 100 and
    // asked at 130, playback moves on by 30 seconds.
    const auto elapsed = static_cast<double>(Clock::current().nowSeconds() - entry.changeTime);
    return resumePoint(*entry.battle->record, entry.leftAt, elapsed, speed);
}

void FightCache::scheduleCall() {
    // Collected first, because ending a battle erases its entry and would invalidate the loop over
    // the map. The pointers also keep the battles alive until their results are shown.
    std::vector<BattlePtr> due;
    for (const auto& [type, entry] : m_battles) {
        if (entry.endTime <= Clock::current().now() && !isBattleScreenOpen(type)) due.push_back(entry.battle);
    }
    for (const BattlePtr& battle : due) guarded([&] { endInBackground(*battle); });
}

void FightCache::endInBackground(const Battle& battle) {
    // The entry stays, so the mode is asked again on the next tick unless it has replaced or
    // removed the battle.
    if (battle.mode->continuesInBackground(battle)) return;
    removeBattleData(battle.mode->type());
    battle.mode->showResult(battle, BattleEnding::InBackground);
}

}  // namespace tarn

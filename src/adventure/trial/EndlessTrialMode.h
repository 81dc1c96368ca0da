// The endless trial's battle: one level of a run after another, fought with the trial's own lineup, whose heroes keep
// their wounds. The run (trial/TrialRun.h) decides what follows each level; the result is the run's.
#pragma once

#include <optional>
#include <vector>

#include "battle/BattleMode.h"

namespace tarn {

class TrialRunPanel;

class EndlessTrialMode final : public BattleMode {
public:
    FightType type() const override { return FightType::EndlessTrial; }
    int lineupType() const override;
    std::optional<EnemyPreview> enemyPreview() const override;
    /// The lineup is saved: the run begins with a choice of skill, which asks for the first level.
    void challenge(BattleHost& host, const Lineup& lineup) override;
    /// Never: the trial's state hands each level to the battles itself.
    BattleOutcome readReply(const Inbound& reply) override;

    std::string enemyName(const Battle& battle) const override;
    std::string description(const Battle& battle, BattleEnding ending) const override;

    void onOpened(BattleHost& host) override;
    void onBattleShown(BattleHost& host, BattleArrival arrival) override;
    void onMessage(BattleHost& host, const Inbound& message) override;
    void onRecordEnd(BattleHost& host) override;
    bool offersSkip() const override { return false; }
    bool continuesInBackground(const Battle& battle) override;
    /// The run's rewards; on the battle screen, the trial's screen when it brought none.
    void showResult(const Battle& battle, BattleEnding ending) override;

private:
    /// What giving the run up brought, in place of the last level's rewards.
    std::optional<std::vector<item::Award>> m_givenUp;
};

}  // namespace tarn

// The challenge of the idle chapter's next stage. One stage tells a story before and after its battle.
#pragma once

#include "battle/BattleMode.h"

namespace tarn {

class ChapterMode final : public BattleMode {
public:
    FightType type() const override { return FightType::Chapter; }

    std::optional<EnemyPreview> enemyPreview() const override;
    void challenge(BattleHost& host, const Lineup& lineup) override;
    BattleOutcome readReply(const Inbound& reply) override;

    std::string enemyName(const Battle& battle) const override;
    std::string description(const Battle& battle, BattleEnding ending) const override;

    void onBattleShown(BattleHost& host, BattleArrival arrival) override;
    void onPlaybackBegun(BattleHost& host) override;
    void onRecordEnd(BattleHost& host) override;
    void onClosed() override;

private:
    route::BattleResultArgs resultOf(const Battle& battle, BattleEnding ending) const override;

    int64_t m_stage = 0;  ///< the one fought; the player's own has moved on by the time of a victory
    bool m_storyBegun = false;
};

}  // namespace tarn

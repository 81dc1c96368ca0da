// A floor of the climbing tower, fought with the tower's lineup. The floor is kept as the challenge goes out, so the
// result names the floor that was fought, however far the player has climbed since.
#pragma once

#include <functional>

#include "base/Format.h"
#include "battle/BattleMode.h"

namespace tarn {

class TowerMode final : public BattleMode {
public:
    FightType type() const override { return FightType::Tower; }
    int lineupType() const override;
    std::optional<EnemyPreview> enemyPreview() const override;
    void challenge(BattleHost& host, const Lineup& lineup) override;
    BattleOutcome readReply(const Inbound& reply) override;

    std::string description(const Battle& battle, BattleEnding ending) const override;
    void onPlaybackBegun(BattleHost& host) override;
    /// On the screen a win shows the tower's own victory with the way to the next floor; in the background, the
    /// common screens.
    void showResult(const Battle& battle, BattleEnding ending) override;

    /// The floor challenged: the one above the cleared ones, until a challenge has been sent.
    int floor() const;

private:
    std::optional<int> m_floor;
};

/// The battle screen on the next floor; it reopens the tower when it closes if `backToTower`.
void openTowerBattle(bool backToTower, bool challengeAtOnce = false);
/// "第N层", of a floor's number or its name in the table.
std::string towerFloorName(const TextValue& floor);

}  // namespace tarn

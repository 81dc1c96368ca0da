// A fight on a cell of the otherworld invasion, with the mode's own heroes and their wounds. The battle screen only
// sends the cell's action and closes: the grid map takes the reply and plays its battle in a mode of its own.
#pragma once

#include "adventure/invasion/PlanewarCache.h"
#include "battle/BattleMode.h"

namespace tarn {

class InvasionMode final : public BattleMode {
public:
    InvasionMode(int position, CellKind kind) : m_position(position), m_kind(kind) {}

    FightType type() const override { return FightType::Invasion; }
    int lineupType() const override;
    HeroPool heroPool() const override;
    std::optional<EnemyPreview> enemyPreview() const override;
    void challenge(BattleHost& host, const Lineup& lineup) override;
    std::string enemyName(const Battle& battle) const override;

    void onOpened(BattleHost& host) override;
    void onMessage(BattleHost& host, const Inbound& message) override;

protected:
    route::BattleResultArgs resultOf(const Battle& battle, BattleEnding ending) const override;

private:
    int m_position;
    CellKind m_kind;
};

/// The battle screen on a cell, to edit the mode's lineup and challenge from there.
void openInvasionLineup(int position, CellKind kind);
/// The action of a cell, whoever sends it; the grid map takes the reply.
void sendCellAction(int position, std::optional<uint64_t> param = std::nullopt);

}  // namespace tarn

// The rules of the otherworld invasion's screens, apart from their drawing: how a cell looks, what the exit does, when
// a fight or a heal needs the player's word first, and how a shop's offer reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "adventure/invasion/PlanewarCache.h"

namespace tarn {

/// The lattice picture of a cell: "icon/UIChampion/champion_<shape>_<shade>.png".
struct Lattice {
    int shape = 1;
    int shade = 2;

    bool operator==(const Lattice&) const = default;
};
std::optional<Lattice> latticeOf(CellStatus status, CellKind kind);

/// How far down the road the map scrolls for the player's cell, from 0 at the top to 100 at the bottom: by the cell's
/// share of the road, so that the first cell leaves a little of the road below it in view.
float roadPercentOf(int location);

/// What a touch on the exit above the last cell does.
enum class ExitAction { Nothing, ClaimReward, NextLayer, ChooseDifficulty };
struct ExitTouch {
    ExitAction action = ExitAction::Nothing;
    int layer = 0;  ///< the layer to claim, or to enter

    bool operator==(const ExitTouch&) const = default;
};
/// `armed` only while the player stands on the last cell. The hard final layer opens at 300 floors of the tower.
ExitTouch exitTouch(bool armed, std::optional<int> layer, std::optional<bool> claimed, int64_t towerFloors);

/// Whether the exit reacts: exactly when the player stands on the last cell, whichever cell was drawn last.
bool exitArmed(const std::vector<std::shared_ptr<InvasionCell>>& cells);

/// The fight with the saved lineup of the mode, as the client may judge it.
enum class FightCheck { NoneAlive, AskFirst, Go };
/// The lineup's hero ids by slot, 0 for an empty slot.
FightCheck checkInvasionFight(const std::vector<uint64_t>& lineup, const std::vector<InvasionHero>& heroes);

/// A healing pool helps a wounded hero that lives; a revival cell any hero below full life.
bool someoneNeedsTheCell(CellKind kind, const std::vector<InvasionHero>& heroes);
/// The revival potion: any hero below full life.
bool someoneIsHurt(const std::vector<InvasionHero>& heroes);

/// The relics held, counted by quality 2, 3 and 4, and the power that they add.
struct RelicTally {
    int counts[3] = {0, 0, 0};
    int64_t power = 0;
};
RelicTally tallyRelics(const std::vector<int>& relics);
/// Relics with a row, the best first.
std::vector<int> relicsByQuality(const std::vector<int>& relics);

/// An offer of a shop cell.
bool isSoldOut(const planewar::GridGoods& goods);
/// "8" or "7.5" for a discount; none at full price.
std::optional<std::string> discountNumber(const planewar::GridGoods& goods);

/// The guardian of a cave cell, as the fight shows it and the battle screen fights it.
planewar::RivalInfo caveGuardian(const InvasionCell& cell);

/// The shop flag, one for the player on this device.
bool isShopping();
void setShopping(bool shopping);

}  // namespace tarn

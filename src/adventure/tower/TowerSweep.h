// Sweeping a cleared floor, from the tower's list or from a floor's popup.
#pragma once

#include <cstdint>
#include <functional>

#include "proto/tower.pb.h"

namespace tarn {

/// Where the sweep is asked: the two quote the sweeps left to buy from different limits.
enum class SweepPlace { TowerList, FloorPopup };

/// Sweeps left to buy today, as the place quotes them.
int64_t towerSweepsPurchasable(SweepPlace place);
/// The purchase limit of the player's VIP level.
int64_t towerPurchaseLimit();
int towerSweepPrice();

/// Refuses, or asks first for a paid sweep, and then has the screen send the request with `sendOnce`: a paid sweep
/// costs diamonds.
void sweepTowerFloor(int floor, SweepPlace place, std::function<void(const tower::MSG_TOWER_FASTCHALLENGE_REQ&)> send);
/// What a sweep brought, whichever screen asked for it.
void showSweepRewards(const tower::MSG_TOWER_FASTCHALLENGE_RESP& reply);

}  // namespace tarn

// The relic island's screens: its menu and the modes it leads to.
#pragma once

#include <cstdint>
#include <vector>

#include "screens/Route.h"

namespace tarn {
namespace route {

/// The island's menu: a row for each of its three modes, behind their gates. A building of the city.
inline const Route<> UIIsland{"UIIsland"};
/// The illusion maze's layer: its 25 cells in the fog, its bosses, heroes and counters.
inline const Route<> UIMaze{"UIMaze"};
/// The choice of the heroes who enter the maze, before its first layer.
inline const Route<> UIMazeLine{"UIMazeLine"};
/// The chaos realm's race of the day.
inline const Route<> UIChaos{"UIChaos"};
/// The dimension boss that the whole server fights.
inline const Route<> UIReverse{"UIReverse"};

}  // namespace route
}  // namespace tarn

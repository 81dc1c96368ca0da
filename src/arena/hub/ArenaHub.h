// What the arena hub shows: one of its two tabs, or the cross-server cup, each with its own leaders on the podium.
#pragma once

#include <vector>

#include "arena/model/Briefs.h"

namespace tarn {

enum class HubTab { Qualifying = 1, Champion = 2 };
enum class HubMode { Qualifying, Champion, CrossServer };

/// The cross-server hub hides its tabs, whichever is selected.
inline HubMode hubMode(bool crossServer, HubTab tab) {
    if (crossServer) return HubMode::CrossServer;
    return tab == HubTab::Champion ? HubMode::Champion : HubMode::Qualifying;
}

/// The leaders that the mode's podium shows, best first.
const std::vector<PlayerBrief>& podiumOf(HubMode mode);

}  // namespace tarn

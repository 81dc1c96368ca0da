// The battle reports' categories and what a press on a report's collect or praise button may do.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "data/TextId.h"

namespace tarn {

struct ReportCategory {
    /// As the server's report lists name it.
    int fighttype;
    TextId label;
};

/// The hub's tabs, in display order; the first is selected on opening.
std::span<const ReportCategory> reportTabs();
/// The category of the player's own battles, which only the two lists over the hub name.
inline constexpr ReportCategory kOwnBattles{999, TextId{1000}};
/// The name of a report's category; nothing for one of no tab, which keeps the layout's label.
std::optional<TextId> categoryLabel(int fighttype, bool namesOwnBattles);

/// The qualifying arena's reports show both ranks.
inline constexpr int kRankedCategory = 16;

/// The collection holds so many reports.
inline constexpr int64_t kMostCollected = 20;

enum class CollectPress { Remove, Add, Full };
CollectPress collectPress(bool collected, int64_t collectedCount);

/// Another praise is allowed while fewer than the allowance have been given.
inline bool mayPraise(int64_t given, int64_t allowance) {
    return given < allowance;
}

}  // namespace tarn

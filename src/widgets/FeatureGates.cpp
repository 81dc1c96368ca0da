/*
 * Answers whether a feature is open by testing the player's level and passed stages against the
 * feature's row. The unmet requirements are gathered once: an empty list means open, and otherwise
 * the same values fill the toast.
 */
#include "widgets/FeatureGates.h"

#include <vector>

#include "cache/ChapterCache.h"
#include "cache/PlayerRecord.h"
#include "data/tables/UnlockTables.h"
#include "runtime/Config.h"
#include "screens/Toasts.h"

namespace tarn {
namespace {

constexpr TextId kNotAvailable{941};

std::vector<TextValue> unmetConditions(const TAB_OpenFunction& function) {
    std::vector<TextValue> unmet;
    if (g_player.lv < function.GradeNum) unmet.emplace_back(function.GradeNum);
    // A LevelNum of 0 or less asks for no stage. A level 10 player facing GradeNum 12 and LevelNum
    // 0 gets the list {12}.
    if (function.LevelNum > 0 && !ChapterCache::getLevelState(function.LevelNum)) unmet.emplace_back(function.LevelNum);
    return unmet;
}

void explain(const TAB_OpenFunction& function, std::span<const TextValue> unmet) {
    if (function.GradeNum == kNeverUnlocked) return g_showTipsById(kNotAvailable);
    const bool takesValues = function.s_Tips.find("%s") != std::string_view::npos;
    g_openTips(takesValues ? fillMarkers(function.s_Tips, unmet) : std::string(function.s_Tips));
}

}  // namespace

bool g_checkFuncOpen(int functionId, bool needTips) {
    // Tested before the row and the player, so this setting opens even an unknown id.
    if (Config::current().NO_OPEN_LEVEL) return true;
    const auto function = g_tab<TAB_OpenFunction>(functionId);
    if (!g_player.known() || !function) return false;

    const std::vector<TextValue> unmet = unmetConditions(*function);
    if (!unmet.empty() && needTips) explain(*function, unmet);
    return unmet.empty();
}

}  // namespace tarn

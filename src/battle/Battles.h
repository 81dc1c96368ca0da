// How the rest of the game starts, finds and resumes battles.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "screens/routes/battlescreen.h"

namespace tarn {

struct BattleOutcome;
class UIBase;

/// Opens the battle screen on the mode's lineup, or on the battle of its type if one is running. Does nothing while a
/// screen of that type is open.
void openBattle(route::LineArgs args);
/// The same for the chapter's next stage.
void openChapterBattle();
/// Begins a battle whose record the caller has fetched, and opens the screen on it.
void playBattle(std::shared_ptr<BattleMode> mode, BattleOutcome outcome, std::function<void()> onReturn = {});
/// Edits the saved lineup of one type; for the main lineup, the defence lineups come as further tabs.
void openLineupEditor(int lineupType, std::function<void()> onReturn = {});

/// Whether a battle of that type has yet to show its result, watched or not.
bool isBattleRunning(FightType type);
/// For entrances that lead to a running battle instead of their own screen; false when there is none.
bool resumeBattle(FightType type);

bool isBattleScreenOpen(FightType type);
/// Whether it is the battle screen of that type.
bool isBattleScreen(const UIBase& screen, FightType type);
/// Takes the screen away without returning anywhere. Its battle goes on in the background.
void closeBattleScreen(FightType type);
/// The same for every type but, if it is given, one.
void closeBattleScreens(std::optional<FightType> except = std::nullopt);
/// The same for every one that `keeps` does not keep.
void closeBattleScreens(const std::function<bool(const UIBase&)>& keeps);

}  // namespace tarn

// The end of a battle, for the entries of the screens that a battle's end opens: the record plays on the battle screen
// to its last blow, and its end opens the entry's result over it, as the battles of the game open theirs.
#pragma once

#include <functional>
#include <string_view>

#include "battle/playback/BattleRecord.h"
#include "screens/routes/battlescreen.h"
#include "tools/drive/Driver.h"

namespace tarn {

/// Plays the record on the battle screen of that fight type to its end, where `showResult` opens the result, and waits
/// until `resultScreen` is up over the battle.
void endBattleOn(Driver& driver, FightType type, BattleRecordPtr record, std::function<void()> showResult,
                 std::string_view resultScreen);

}  // namespace tarn

// The scratch script "src/debug_test", which a developer edits between presses of F9.
#pragma once

#include <string_view>

namespace tarn {

/// One statement a line: a screen command (data/rules/ScreenCommand.h), or `print("text", g_player.lv)`. When a line is
/// neither, nothing runs.
void runDeveloperScript(std::string_view script);

}  // namespace tarn

// Which screen opens which in play, read from the client's sources: the opening calls that each file makes, given to
// the screens that make them. The gallery's entries are held to it, so that a popup stands over a screen that opens it.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "tests/support/Sources.h"

namespace tarn::test {

/// What the sources say of the ways into screens.
///
/// A file's opening calls (`g_openDlgWithName(route::UIReward, …)` and every other call of a name with "open" in it
/// that is handed a route) are made by its screens: those that it or its twin ("A.h" and "A.cpp") declare, or, for a
/// file that declares none (a part of a screen, a helper of several, a battle mode), the screens of the files that
/// include its header, found through as many such files as it takes. What registers into a registry (a door, a hosted
/// part, a command's screen) is opened by the screens that call the registry's maker; the activities' pages by the
/// screens that open pages by name. A file that reacts to messages or caches wherever the player is, and declares no
/// screen, opens its screens over any screen.
struct Openings {
    /// For each screen, the screens that open it.
    std::map<std::string, std::set<std::string>, std::less<>> openers;
    /// For each screen, the screens that open it as they close (`onExit`, `closeUI`): it stands over what they stood
    /// on.
    std::map<std::string, std::set<std::string>, std::less<>> onClosing;
    /// The screens that a reaction opens over whatever is in front.
    std::set<std::string, std::less<>> overAny;
    /// The screens that begin a battle (`openBattle`, `playBattle`, `openChapterBattle` and the like).
    std::set<std::string, std::less<>> battleGrounds;

    bool opens(std::string_view opener, std::string_view screen) const;
};

/// `jumpTargets`: the screens that the rows of the jump table open, which the screens that take a jump
/// (`g_openUIBySouceType`) open.
Openings openingsOf(const SourceTree& sources, const std::set<std::string>& jumpTargets = {});

}  // namespace tarn::test

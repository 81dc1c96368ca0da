// Finds the widget names that the code looks up and that the layouts of its classes do not hold, before a player
// meets the failed look-up. The gallery reaches only a screen's opening, so this reads the sources instead.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/Sources.h"

namespace tarn::test {

/// The names of every node of a layout, by the path that the code loads it under ("ccs/UIHook.xml").
using LayoutNames = std::function<std::set<std::string>(const std::string& layoutPath)>;

/// Widget names that a screen may look up whether or not its layout has them: the layout's root stands in for a
/// missing "Panel_root", and wiring makes a caption where there is no "Text_btn".
inline const std::set<std::string> kOptionalWidgets{"Panel_root", "Text_btn"};

/// The layouts whose widgets a file looks up. A file that loads layouts, or whose header or source twin does, has
/// those: "ccs/<Class>.xml" for `createNode()` in a member of that class, the path given to `createNode` or
/// `loadLayout` otherwise. A file that loads none works for the files that include its header (a part of a screen,
/// a helper of several) and has their layouts, found through as many such files as it takes.
std::set<std::string> layoutsOf(const SourceTree& sources, const std::string& file);

/// One line for each widget name that the code looks up as a literal and that the layouts of its file do not hold:
/// "idle/UIHook.cpp:40: Text_tilte is in none of ccs/UIHook.xml". A literal is a widget name when it begins with a
/// prefix that the layouts' names use, such as "Button_". Not counted as mistakes: the optional names, and those that
/// the file, or a file that includes its header, writes elsewhere than in a look-up (the code that makes a widget
/// names it). A red dot asked after by screen and widget is looked up in that screen's layout. A file that no
/// layout-loading file reaches serves screens still to come and is not checked.
std::vector<std::string> misnamedWidgets(const SourceTree& sources, const LayoutNames& namesOf,
                                         const std::set<std::string>& prefixes);

}  // namespace tarn::test

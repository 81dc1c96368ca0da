// Spells a layout out: components, slots, repeats, conditions, styles and braces.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/layout/Library.h"
#include "engine/layout/Markup.h"

namespace tarn::layout {

/// Values that the code hands to a layout when it loads it, by name.
using GivenValues = std::vector<std::pair<std::string, std::string>>;

/// The same tree in built-in elements only, each with all of its attributes, the weakest first. The root's `given`
/// names the parameters that the code may hand it, which are empty unless `given` holds them.
Markup expand(const Markup& root, const Library& library, const GivenValues& given = {});

}  // namespace tarn::layout

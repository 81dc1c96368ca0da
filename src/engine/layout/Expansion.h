// Spells a layout out: components, slots, repeats, conditions, styles and braces.
#pragma once

#include "engine/layout/Library.h"
#include "engine/layout/Markup.h"

namespace tarn::layout {

/// The same tree in built-in elements only, each with all of its attributes, the weakest first.
Markup expand(const Markup& root, const Library& library);

}  // namespace tarn::layout

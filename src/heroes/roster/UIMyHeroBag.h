// What the tutorial asks of the roster.
#pragma once

#include "engine/scene/Handle.h"

namespace tarn {

class Widget;

/// The open roster's cell of the hero kind that the current tutorial step names (the first value of its script), for
/// the tutorial to let the player tap it alone. Empty while the roster is closed or shows no hero page, when no hero
/// of that kind is listed, or while its cell is still to be built.
Handle<Widget> getRosterItemNode();

}  // namespace tarn

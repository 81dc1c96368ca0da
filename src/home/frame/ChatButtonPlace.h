// Where the chat button comes to rest after a drag: where it was let go, unless that covers a name plate of the city.
#pragma once

#include <span>

#include "engine/Geometry.h"

namespace tarn {

/// The centre for a button of `size` let go at `dropped`: the nearest place straight above or below that covers none
/// of `plates` and keeps the button on `screen`; where the drop is when there is none.
Vec2 chatButtonRest(Vec2 dropped, Size size, std::span<const Rect> plates, Rect screen);

}  // namespace tarn

/*
 * Searches outward from the drop in steps of 2, above before below: from y 100 it tries 100, 102,
 * 98, 104 and so on.
 */
#include "home/frame/ChatButtonPlace.h"

#include <algorithm>

namespace tarn {
namespace {
constexpr float kStep = 2;
}  // namespace

Vec2 chatButtonRest(Vec2 dropped, Size size, std::span<const Rect> plates, Rect screen) {
    const auto fits = [&](Vec2 centre) {
        const Rect button{centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
        // Only the height is checked, since the search never changes x; keeping the button within
        // the sides is left to the caller.
        if (button.y < screen.y || button.top() > screen.top()) return false;
        return std::ranges::none_of(plates, [&](const Rect& plate) { return plate.intersects(button); });
    };
    for (float distance = 0; distance <= screen.height; distance += kStep) {
        for (const float direction : {1.0f, -1.0f}) {
            const Vec2 centre{dropped.x, dropped.y + direction * distance};
            if (fits(centre)) return centre;
        }
    }
    return dropped;
}

}  // namespace tarn

// Star grades: up to five gold stars, then one to four of the next colour, then a single great star with a number.
#pragma once

#include <string_view>

namespace tarn {

class Node;

struct StarLook {
    static constexpr int kSlots = 5;

    explicit StarLook(int star);
    /// Of the middle of the `index`-th star (from 0), in slots from the middle of the row.
    float slotOffset(int index) const { return static_cast<float>(2 * index + 1 - shown) / 2; }

    std::string_view picture;
    int shown = 0;
    bool high = false;  ///< the great star
    int number = 0;     ///< on the great star; 0 for none
};

/// For a layout's own panels (the component `Stars` has both): one of five images, and one with "Image_star" and
/// "Text_star_lv".
void g_setStar(Node& Panel_star, Node& Panel_star_high, int nowStar);
/// Finds "Panel_star" and "Panel_star_high" in `holder`, and does nothing unless both are there.
void g_setStar(Node& holder, int nowStar);

}  // namespace tarn

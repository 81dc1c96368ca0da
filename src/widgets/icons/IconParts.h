// The pictures and texts that icons are put together from, placed on a square of 100 by 100.
#pragma once

#include <string_view>

#include "base/Color.h"
#include "engine/Geometry.h"

namespace tarn {

class Image;
class Label;
class Node;

namespace icon {

/// From the back to the front.
enum Depth { kPlateZ, kPictureZ, kGlowZ, kBadgeZ, kTextZ, kMarkZ, kSelectionZ };

struct ImagePart {
    std::string_view name;
    Vec2 center;
    Size size;
    Depth z;
};

struct TextPart {
    std::string_view name;
    Vec2 position;
    Vec2 anchor;
    float fontSize;
};

inline constexpr Color kInk{42, 24, 14};
inline constexpr Vec2 kMiddle{50, 50};
inline constexpr ImagePart kPlate{"Image_bg", kMiddle, {100, 100}, kPlateZ};

Image& addImage(Node& icon, const ImagePart& part, std::string_view picture);
Label& addText(Node& icon, const TextPart& part, std::string_view text);

}  // namespace icon
}  // namespace tarn

// A round progress bar in the middle of a widget.
#pragma once

#include <string_view>

namespace tarn {

class Image;
class Node;
class RadialProgress;

struct CircleLoadingBar {
    RadialProgress& bar;  ///< at 0 percent
    Image& background;
};

/// The pictures are named without their ".png".
CircleLoadingBar g_createCircleLoadingBar(Node& parent, std::string_view imgName, std::string_view imgBgName);

}  // namespace tarn

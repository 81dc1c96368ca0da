/*
 * Adds a background and then a radial bar to the parent, both at its centre, and returns
 * references that hold only while those two nodes exist.
 */
#include "screens/CircleLoadingBar.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/RadialProgress.h"

namespace tarn {

CircleLoadingBar g_createCircleLoadingBar(Node& parent, std::string_view imgName, std::string_view imgBgName) {
    auto& background = parent.add<Image>(std::string(imgBgName) + ".png");
    auto& bar = parent.add<RadialProgress>(std::string(imgName) + ".png");
    const Vec2 middle = parent.size().at(kAnchorCenter);
    background.setPosition(middle);
    bar.setPosition(middle);
    return {bar, background};
}

}  // namespace tarn

/*
 * Draws the filled share of a picture by shrinking a rectangle to the percentage from either side.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/render/DrawList.h"

namespace tarn {

void ProgressBar::drawWidget(DrawList& list, const DrawState& state) {
    if (!picture() || percent() == 0) return;
    const auto filled = [this](Rect area) {
        const float length = area.width * percent() / 100;
        if (m_direction == Direction::Left) area.x += area.width - length;
        area.width = length;
        return area;
    };
    if (slice() == Insets{}) {
        // Picture and area are cut by the same share, so the scale holds: 25 percent leftwards of
        // width 200 gives x 150, width 50.
        list.addPicture(picture().part(filled(Rect::of(picture().size))), filled(pictureArea()), state);
    } else {
        list.addNineSlice(picture(), slice(), filled(pictureArea()), state);
    }
}

}  // namespace tarn

/*
 * Mirrors by changing only its own copy of the state; the shift by `width()` or `height()` brings
 * the flipped picture back over the widget.
 */
#include "engine/widgets/Image.h"

namespace tarn {

void Image::drawWidget(DrawList& list, const DrawState& state) {
    DrawState own = state;
    own.blend = m_blend;
    if (m_flipX) own.transform = own.transform * Affine{-1, 0, 0, 1, width(), 0};
    if (m_flipY) own.transform = own.transform * Affine{1, 0, 0, -1, 0, height()};
    drawPicture(list, picture(), own);
}

}  // namespace tarn

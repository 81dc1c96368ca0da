/*
 * Draws the background colour first and the picture over it, so the colour shows through
 * see-through parts of the picture; each is skipped when transparent or unset, and default slice
 * borders mean plain stretching.
 */
#include "engine/widgets/Panel.h"

#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"

namespace tarn {

Panel::Panel(Size size) {
    setAnchor({0, 0});
    setSize(size);
}

void Panel::setPicture(std::string_view name) {
    m_picture = Textures::current().picture(name);
    m_pictureName = name;
}

void Panel::drawWidget(DrawList& list, const DrawState& state) {
    const Rect area = Rect::of(size());
    if (m_background.a > 0) list.addSolid(area, state.tinted(m_background));
    if (!m_picture) return;
    m_slice == Insets{} ? list.addPicture(m_picture, area, state) : list.addNineSlice(m_picture, m_slice, area, state);
}

}  // namespace tarn

/*
 * Flips its mark on a tap and then reports the new state; drawing lays the mark over the box under
 * the same tint.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"

namespace tarn {

CheckBox::CheckBox(std::string_view box, std::string_view mark) : CheckBox() {
    setPicture(box);
    setMarkPicture(mark);
}

void CheckBox::setMarkPicture(std::string_view name) {
    m_mark = Textures::current().picture(name);
}

void CheckBox::onTapped(const Touch&) {
    m_checked = !m_checked;
    m_toggleHandler(m_checked);
}

void CheckBox::drawWidget(DrawList& list, const DrawState& state) {
    const DrawState own = state.tinted(stateTint());
    drawPicture(list, picture(), own);
    if (!m_checked || !m_mark) return;

    // The mark takes the box's scale: a 40x40 box shown at 80x60 scales by 1.5, so a 20x20 mark
    // becomes 30x30.
    const Size natural = picture() ? picture().size : m_mark.size;
    const Vec2 half = (m_mark.size * std::min(width() / natural.width, height() / natural.height)).center();
    list.addPicture(m_mark, Rect::between(size().center() - half, size().center() + half), own);
}

}  // namespace tarn

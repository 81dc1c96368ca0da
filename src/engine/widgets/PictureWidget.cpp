/*
 * Holds one picture and works out the area it fills, keeping the picture, its name and the fit in
 * step. Both ways of setting a new picture end in `setFit`, which resizes a `Natural` widget to
 * its picture.
 */
#include "engine/widgets/PictureWidget.h"

#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"

namespace tarn {

void PictureWidget::setPicture(std::string_view name) {
    if (m_picture && name == m_pictureName && !name.empty()) return;
    // Copied first because `name` may view `m_pictureName`, which the next call clears.
    std::string kept(name);
    setPicture(Textures::current().picture(name));
    m_pictureName = std::move(kept);
}

void PictureWidget::setPicture(Picture picture) {
    m_picture = std::move(picture);
    m_pictureName.clear();
    setFit(m_fit);
}

void PictureWidget::setFit(PictureFit fit) {
    m_fit = fit;
    if (m_fit == PictureFit::Natural && m_picture) setSize(m_picture.size);
}

void PictureWidget::onSizeChanged() {
    // Sizing from `setFit` matches the picture already stored, so `Natural` survives it.
    if (m_fit == PictureFit::Natural && size() != m_picture.size) m_fit = PictureFit::Stretch;
}

Rect PictureWidget::pictureArea() const {
    if (m_fit != PictureFit::Contain || Rect::of(m_picture.size).empty()) return Rect::of(size());
    // A 200x100 picture in a 100x100 widget scales by min(0.5, 1) to 100x50, standing from y 25 to
    // 75.
    const Size fitted = m_picture.size * std::min(width() / m_picture.size.width, height() / m_picture.size.height);
    return Rect::between(size().center() - fitted.center(), size().center() + fitted.center());
}

Color PictureWidget::stateTint() const {
    constexpr Color kDim = Color::rgb(0x999999);
    constexpr Color kPressed = Color::rgb(0xdddddd);
    if (!isBright()) return kDim;
    return isPressed() ? kPressed : kWhite;
}

void PictureWidget::drawPicture(DrawList& list, const Picture& picture, const DrawState& state) const {
    if (!picture) return;
    const Rect area = pictureArea();
    m_slice == Insets{} ? list.addPicture(picture, area, state) : list.addNineSlice(picture, m_slice, area, state);
}

}  // namespace tarn

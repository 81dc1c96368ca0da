/*
 * Picks the picture for the button's current state, and falls back to the normal one under the
 * state's tint where no special picture is set.
 */
#include "engine/widgets/Button.h"

#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"

namespace tarn {

void Button::setPressedPicture(std::string_view name) {
    m_pressedPicture = Textures::current().picture(name);
}

void Button::setDimPicture(std::string_view name) {
    m_dimPicture = Textures::current().picture(name);
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view dim) {
    setPicture(normal);
    setPressedPicture(pressed);
    setDimPicture(dim);
}

void Button::drawWidget(DrawList& list, const DrawState& state) {
    const Picture& special = isBright() ? m_pressedPicture : m_dimPicture;
    // A special picture carries its own look, so it is drawn without the state tint.
    if (special && (isPressed() || !isBright())) return drawPicture(list, special, state);
    drawPicture(list, picture(), state.tinted(stateTint()));
}

}  // namespace tarn

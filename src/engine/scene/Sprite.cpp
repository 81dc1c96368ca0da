/*
 * Shows a picture as a single quad, whose texture coordinates are worked out when the picture or
 * flip changes, not on each draw.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Textures.h"

namespace tarn {

void Sprite::setPicture(Picture picture) {
    m_picture = std::move(picture);
    // Rebuilds `m_uv` from the new picture while keeping the flips already set.
    setFlipped(m_flipX, m_flipY);
    setSize(m_picture.size);
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
    m_flipX = horizontally, m_flipY = vertically;
    // Starting from the picture's own coordinates makes repeated calls with the same flags
    // harmless.
    m_uv = m_picture.uv;
    if (m_flipX) std::swap(m_uv.left, m_uv.right);
    if (m_flipY) std::swap(m_uv.top, m_uv.bottom);
}

void Sprite::setPicture(std::string_view name) {
    setPicture(Textures::current().picture(name));
}

void Sprite::drawTree(DrawList& list, const DrawState& state) {
    // The shortcut below would leave out children and the noting of origins.
    if (!children().empty() || list.recordsOrigins()) return Node::drawTree(list, state);
    if (list.keepsQuads()) drawQuad(list, state);
}

[[gnu::always_inline]] inline void Sprite::drawQuad(DrawList& list, const DrawState& state) {
    if (!m_picture) return;
    if (!m_plain) return drawShaded(list, state);
    list.addQuad(*m_picture.texture, m_uv, size(), state);
}

[[gnu::noinline]] void Sprite::drawShaded(DrawList& list, const DrawState& state) {
    // The sprite's own blend replaces the inherited one, while grey from either side applies.
    list.addQuad(*m_picture.texture, m_uv, size(), {state.transform, state.color, state.grey || m_grey, m_blend});
}

void Sprite::draw(DrawList& list, const DrawState& state) {
    drawQuad(list, state);
}

}  // namespace tarn

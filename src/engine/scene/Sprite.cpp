#include "engine/scene/Sprite.h"

#include "engine/render/Textures.h"

namespace tarn {

void Sprite::setPicture(Picture picture) {
    m_picture = std::move(picture);
    setSize(m_picture.size);
}

void Sprite::setPicture(std::string_view name) {
    setPicture(Textures::current().picture(name));
}

void Sprite::draw(DrawList& list, const DrawState& state) {
    if (!m_picture) return;
    UvRect uv = m_picture.uv;
    if (m_flipX) std::swap(uv.left, uv.right);
    if (m_flipY) std::swap(uv.top, uv.bottom);
    list.addQuad(*m_picture.texture, uv, Rect::of(size()),
                 {state.transform, state.color, state.grey || m_grey, m_blend});
}

}  // namespace tarn

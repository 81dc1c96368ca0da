// A node that shows one picture, stretched to its size. It is anchored at its centre.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace tarn {

class Sprite : public Node {
public:
    Sprite() { setAnchor(kAnchorCenter); }
    explicit Sprite(Picture picture) : Sprite() { setPicture(std::move(picture)); }
    /// A file or a sheet frame; see `Textures::picture`.
    explicit Sprite(std::string_view name) : Sprite() { setPicture(name); }

    /// Also takes the picture's size.
    void setPicture(Picture picture);
    void setPicture(std::string_view name);
    const Picture& picture() const { return m_picture; }

    void setFlipped(bool horizontally, bool vertically);
    void setBlend(Blend blend) { m_blend = blend, m_plain = !m_grey && m_blend == Blend::Normal; }
    void setGrey(bool grey) { m_grey = grey, m_plain = !m_grey && m_blend == Blend::Normal; }

protected:
    Node* copy() const override { return new Sprite(*this); }
    /// A sprite with no children, nearly every one, draws its quad here rather than through the walk of a parent.
    void drawTree(DrawList& list, const DrawState& state) override;
    void draw(DrawList& list, const DrawState& state) final;

private:
    void drawQuad(DrawList& list, const DrawState& state);
    /// With its own greying or blending.
    void drawShaded(DrawList& list, const DrawState& state);

    Picture m_picture;
    UvRect m_uv;  ///< the picture's, flipped as asked
    Blend m_blend = Blend::Normal;
    bool m_grey = false;
    bool m_plain = true;  ///< neither grey nor blended of its own, so that it draws in the state it is given
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace tarn

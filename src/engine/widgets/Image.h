// A widget that shows a picture.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/widgets/PictureWidget.h"

namespace tarn {

class Image : public PictureWidget {
public:
    Image() = default;
    explicit Image(std::string_view picture) { setPicture(picture); }

    /// Mirrors the picture but not the children.
    void setFlipped(bool horizontally, bool vertically) { m_flipX = horizontally, m_flipY = vertically; }
    void setBlend(Blend blend) { m_blend = blend; }

protected:
    Node* copy() const override { return new Image(*this); }
    void drawWidget(DrawList& list, const DrawState& state) override;

private:
    Blend m_blend = Blend::Normal;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace tarn

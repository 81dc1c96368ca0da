// A box that holds other nodes, with an optional colour and picture behind them. It is anchored bottom-left.
#pragma once

#include "engine/render/Texture.h"
#include "engine/widgets/Widget.h"

namespace tarn {

/// To cut the children off at its edges, use `setClipsChildren`.
class Panel : public Widget {
public:
    explicit Panel(Size size = {});

    void setBackgroundColor(Color color) { m_background = color; }
    Color backgroundColor() const { return m_background; }
    /// A file or a sheet frame, stretched over the panel; "" for none.
    void setPicture(std::string_view name);
    const std::string& pictureName() const { return m_pictureName; }
    /// The borders of the picture that are not stretched.
    void setSlice(const Insets& borders) { m_slice = borders; }

protected:
    Node* copy() const override { return new Panel(*this); }
    void drawWidget(DrawList& list, const DrawState& state) override;

private:
    Color m_background = kTransparent;
    Picture m_picture;
    std::string m_pictureName;
    Insets m_slice;
};

}  // namespace tarn

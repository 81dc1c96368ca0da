// A picture to tap, with a pressed and a dim look. Its caption is a child label.
#pragma once

#include "engine/widgets/PictureWidget.h"

namespace tarn {

class Button : public PictureWidget {
public:
    Button() { setTouchEnabled(true); }
    explicit Button(std::string_view picture) : Button() { setPicture(picture); }

    /// Shown under a finger; without one, the picture darkens a little.
    void setPressedPicture(std::string_view name);
    /// Shown while the button is not bright; without one, the picture darkens.
    void setDimPicture(std::string_view name);
    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view dim = {});

protected:
    Node* copy() const override { return new Button(*this); }
    void drawWidget(DrawList& list, const DrawState& state) override;

private:
    Picture m_pressedPicture;
    Picture m_dimPicture;
};

}  // namespace tarn

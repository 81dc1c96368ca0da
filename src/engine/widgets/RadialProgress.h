// Uncovers its picture as a clock's hand would, from twelve o'clock. It starts empty.
#pragma once

#include "engine/widgets/Progress.h"

namespace tarn {

class RadialProgress : public Progress {
public:
    RadialProgress() = default;
    explicit RadialProgress(std::string_view picture) { setPicture(picture); }

    /// Counter-clockwise.
    void setReversed(bool reversed) { m_reversed = reversed; }

protected:
    Node* copy() const override { return new RadialProgress(*this); }
    void drawWidget(DrawList& list, const DrawState& state) override;

private:
    bool m_reversed = false;
};

}  // namespace tarn

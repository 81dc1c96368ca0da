// A bar that shows a share of its picture. It starts full.
#pragma once

#include "engine/widgets/Progress.h"

namespace tarn {

/// A plain picture is cut off at the percentage; a sliced one is shortened and keeps both its ends.
class ProgressBar : public Progress {
public:
    /// The way it grows.
    enum class Direction { Right, Left };

    ProgressBar() { setPercent(100); }
    explicit ProgressBar(std::string_view picture) : ProgressBar() { setPicture(picture); }

    void setDirection(Direction direction) { m_direction = direction; }

protected:
    Node* copy() const override { return new ProgressBar(*this); }
    void drawWidget(DrawList& list, const DrawState& state) override;

private:
    Direction m_direction = Direction::Right;
};

}  // namespace tarn

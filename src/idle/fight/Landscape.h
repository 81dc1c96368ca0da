// The chapter's landscape behind the idle fight: a far and a near layer that slide by for ever, and a still front.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/widgets/Image.h"

namespace tarn {

class Landscape {
public:
    explicit Landscape(Node& layout);

    /// The files of the chapter of the stage passed last.
    static std::vector<std::string> pictures();

    /// Shows the chapter of the stage passed last.
    void drawMap();
    void setMoving(bool moving) { m_moving = moving; }
    void update(float dt);

private:
    /// Two copies of one picture, side by side.
    struct Strip {
        Image& first;
        Image& second;
        const char* picture;
        float secondsPerPicture;
        float travelled = 0;
    };

    Image& m_front;
    std::array<Strip, 2> m_strips;
    bool m_moving = true;
};

}  // namespace tarn

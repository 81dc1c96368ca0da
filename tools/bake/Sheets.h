// Many pictures on one: sprite sheets for the client and contact sheets for people.
#pragma once

#include "tools/bake/Canvas.h"

namespace tarn::bake {

struct Frame {
    std::string name;
    Canvas picture;
};

struct SpriteSheet {
    Canvas picture;
    std::string index;  ///< The text of the .sheet file.
};

SpriteSheet packSpriteSheet(std::vector<Frame> frames);
Canvas makeContactSheet(const std::vector<Frame>& frames);
/// A row of pictures a line, each drawn `height` pixels high, with the row's caption before it.
Canvas makeRowSheet(const std::vector<std::pair<std::string, std::vector<Frame>>>& rows, int height);

}  // namespace tarn::bake

// All of the engine's services, in the order they start. Needs an `Assets` that outlives it.
#pragma once

#include "engine/layout/Layouts.h"
#include "engine/render/Textures.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeletons.h"
#include "engine/text/Fonts.h"

namespace tarn {

struct Engine {
    explicit Engine(const Viewport& viewport) : director(viewport) {}

    Textures textures;
    Fonts fonts;
    Skeletons skeletons;
    Layouts layouts;
    Director director;  // last, so that the nodes go before what they use
};

}  // namespace tarn

// A named timeline of a layout.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/Keyframes.h"
#include "engine/animation/Playhead.h"

namespace tarn::layout {

struct TimelineData {
    enum class Property { Offset, Scale, Rotation, Opacity, Color, Visible };

    struct Track {
        size_t element = 0;
        Property property = Property::Offset;
        Keyframes keys;
    };

    std::string name;
    bool autoplays = false;
    Cues cues;
    std::vector<Track> tracks;
};

}  // namespace tarn::layout

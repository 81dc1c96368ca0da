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
        /// An offset's shares of the visible width across and of its height up, added to its points in `keys`;
        /// empty when it has none.
        Keyframes shares;
    };

    std::string name;
    bool autoplays = false;
    Cues cues;
    std::vector<Track> tracks;
};

}  // namespace tarn::layout

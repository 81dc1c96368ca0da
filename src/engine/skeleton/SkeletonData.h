// The bones and animations of a ".skel" file (docs/skeletons.md), shared by all nodes that show it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Keyframes.h"
#include "engine/animation/Playhead.h"
#include "engine/render/DrawList.h"

namespace tarn {

namespace notation {
struct Record;
}

/// It names its pictures and holds none, so keeping it keeps no texture alive.
struct SkeletonData {
    struct Pose {
        Vec2 position;
        Vec2 scale{1, 1};
        float rotation = 0;
        Color color;  ///< the alpha is the opacity
        int frame = 0;
    };

    struct Bone {
        std::string name;
        /// Always before this bone.
        std::optional<size_t> parent;
        Pose rest;
        /// Its frames are `pictures[firstPicture]` onwards.
        size_t firstPicture = 0;
        size_t pictureCount = 0;
        std::optional<Size> size;
        Vec2 anchor = kAnchorCenter;
        Blend blend = Blend::Normal;
        int z = 0;
    };

    struct BoneTracks {
        size_t bone = 0;
        Keyframes offset, scale, rotation, opacity, color, frame;

        /// Changes what it has keys for, starting from the bone's rest pose.
        void apply(float time, const Pose& rest, Pose& pose) const;
    };

    struct Animation {
        std::string name;
        bool loops = false;
        Cues cues;
        std::vector<BoneTracks> tracks;
    };

    /// `document` already has its rigs laid under it.
    static SkeletonData read(const notation::Record& document, std::string_view path);

    const Animation* findAnimation(std::string_view name) const;

    std::string path;
    std::string sheet;
    float mix = 0;
    std::vector<std::string> pictures;
    std::vector<Bone> bones;
    /// The bones that have a picture, back to front.
    std::vector<size_t> drawOrder;
    std::vector<Animation> animations;
};

}  // namespace tarn

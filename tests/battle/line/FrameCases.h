// Each scene of a table on each of the frames that players have, for tests over a table of sizes and scenes.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Geometry.h"

namespace tarn::test {

inline constexpr Size kPlayersFrames[] = {{720, 1280}, {720, 1560}, {1080, 1920}};

template <typename Scene>
struct FrameCase {
    Scene scene;
    Size frame;
};

template <typename Scene, size_t N>
std::vector<FrameCase<Scene>> onEveryFrame(const Scene (&scenes)[N]) {
    std::vector<FrameCase<Scene>> all;
    for (const Scene& scene : scenes) {
        for (const Size frame : kPlayersFrames) all.push_back({scene, frame});
    }
    return all;
}

/// "<scene>_<width>x<height>", for the name of a case.
inline constexpr auto kFrameCaseName = [](const auto& info) {
    return fmt::format("{}_{}x{}", info.param.scene.name, info.param.frame.width, info.param.frame.height);
};

}  // namespace tarn::test

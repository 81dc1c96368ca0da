// The frames that players have, for tests over a table of sizes, and a veteran logged in on each.
#pragma once

#include <ranges>

#include "engine/Geometry.h"
#include "tests/support/ClientStart.h"

namespace tarn::test {

inline constexpr Size kPlayersFrames[] = {{720, 1280}, {720, 1560}, {1080, 1920}};

/// The start of the tests of a battle on the screens that players have, one for each of those frames.
inline ClientStart veteranOnFrame[] = {
    {"a veteran on a 720x1280 frame, logged in", {.profile = "veteran", .frame = kPlayersFrames[0]}, logIn},
    {"a veteran on a 720x1560 frame, logged in", {.profile = "veteran", .frame = kPlayersFrames[1]}, logIn},
    {"a veteran on a 1080x1920 frame, logged in", {.profile = "veteran", .frame = kPlayersFrames[2]}, logIn},
};
static_assert(std::size(veteranOnFrame) == std::size(kPlayersFrames));

inline const ClientStart& veteranLoggedInOn(Size frame) {
    const auto found = std::ranges::find(kPlayersFrames, frame);
    if (found == std::end(kPlayersFrames)) fail("no start for a {}x{} frame", frame.width, frame.height);
    return veteranOnFrame[found - std::begin(kPlayersFrames)];
}

}  // namespace tarn::test

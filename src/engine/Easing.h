// Easing curves, shared by actions, timelines and skeletons.
#pragma once

#include <optional>
#include <string_view>

namespace tarn {

enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

/// The progress at time `t` (0 to 1); exactly 0 and 1 at the ends.
float ease(Ease curve, float t);
/// The curve of a name as files write it: "linear", "sineIn", "backOut", ...
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace tarn

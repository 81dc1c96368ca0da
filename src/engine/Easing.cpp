/*
 * Computes a curve by splitting its enum value into a family and a direction, and finds a curve by
 * name by walking the same two tables in the same order. The order of Ease, kFamilies and
 * kDirections must therefore stay in step.
 */
#include "engine/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tarn {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

float bounceIn(float t) {
    struct Hop {
        float end, middle, floor;
    };
    // For t = 0.5, x is 1.375 and falls in the second hop: 1 - (0.125 * 0.125 + 0.75) = 0.234375.
    constexpr Hop kHops[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
    const float x = (1 - t) * 2.75f;
    for (const Hop& hop : kHops) {
        if (x < hop.end) return 1 - ((x - hop.middle) * (x - hop.middle) + hop.floor);
    }
    return 0;
}

/// Each family is defined by its ease-in curve; the other two are mirrored from it. In the order of `Ease`.
struct Family {
    std::string_view name;
    float (*in)(float);
};
constexpr std::array<Family, 7> kFamilies{{
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"elastic", [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); }},
    {"bounce", bounceIn},
}};
constexpr std::array<std::string_view, 3> kDirections{"In", "Out", "InOut"};
}  // namespace

float ease(Ease curve, float t) {
    // The formulas need not meet the ends themselves: expo's ease-in, for one, gives 2^-10 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (curve == Ease::Linear) return t;
    // BackOut is 14, so the index is 13: 13 / 3 = 4 picks "back" and 13 % 3 = 1 picks "Out".
    const size_t index = static_cast<size_t>(curve) - 1;
    const auto in = kFamilies[index / kDirections.size()].in;
    switch (index % kDirections.size()) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> easeNamed(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    int value = 0;
    for (const Family& family : kFamilies) {
        for (const std::string_view direction : kDirections) {
            ++value;
            // The whole remainder must match, so "sineInOut" is not mistaken for "sineIn".
            if (name.starts_with(family.name) && name.substr(family.name.size()) == direction) return Ease{value};
        }
    }
    return std::nullopt;
}

}  // namespace tarn

// The numbers, words and pictures that float up from a unit and fade.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "data/tables/SkillTables.h"
#include "engine/scene/Node.h"

namespace tarn {

/// Of "res/fnt/fight_<number>.png".
inline constexpr int kDamageFont = 1;
inline constexpr int kHealFont = 6;

struct FloatScales {
    float start;
    float peak;
    float end;
};

/// Pops, rises, fades and is removed.
void riseAndVanish(Node& node, FloatScales scales);

struct FlagFloat {
    std::string_view image;  ///< a frame of the sheet UIFightText; empty for none
    std::optional<int64_t> number;
    int font = kDamageFont;
    bool raisedNumber = false;
};

/// Floats over one unit. It lives no longer than a call.
class Floats {
public:
    static constexpr float kNumberScale = 0.8f;

    /// `feet` is in the layer's space; `unit` is the width of the figure's panel and the height of what stands over
    /// its feet, which numbers start above.
    Floats(Node& layer, Vec2 feet, Size unit) : m_layer(layer), m_feet(feet), m_unit(unit) {}

    /// Tumbles down to a random side, or to the one that keeps it on the layer.
    void damage(int64_t number, int font = kDamageFont, float baseScale = kNumberScale) const;
    void heal(int64_t number) const;
    /// A picture that is missing is logged, and nothing floats.
    void flag(const FlagFloat& flag) const;
    /// A word in the colour of its tone, outlined as the numbers are, that rises a little from the chest, or from a
    /// little lower or higher where that keeps it off `plates` (in the layer's space).
    void buffText(std::string_view text, BuffTone tone, std::span<const Rect> plates = {}) const;

private:
    enum class Height { OverTheBody, AtTheFeet };

    Node& place(Node& content, Height height = Height::OverTheBody) const;
    Node& placeHolder(float contentHeight, Height height) const;

    Node& m_layer;
    Vec2 m_feet;
    Size m_unit;
};

}  // namespace tarn

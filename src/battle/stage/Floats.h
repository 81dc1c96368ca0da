// The numbers, words and pictures that float up from a unit and fade. Each starts over its unit where the unit stands
// at that moment, goes its own way whatever else is floating, and is gone within a second.
#pragma once

#include <optional>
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

/// Pops to its peak, settles, rises 150 points and fades; it is removed at 0.7 s, before its fade and its rise end.
void riseAndVanish(Node& node, FloatScales scales);
/// The same pop, in 0.1 s, then a tumble to a random side along a curve that ends 200 points under its start; removed
/// at 0.6 s.
void tumbleAndVanish(Node& node, float baseScale);

struct FlagFloat {
    std::string_view image;  ///< a frame of the sheet UIFightText; empty for none
    std::optional<int64_t> number;
    int font = kDamageFont;
    bool raisedNumber = false;
};

/// The fill of a buff's word: neutral, gain or loss. Any other tone keeps the label's own colour.
std::optional<Color> buffWordColour(BuffTone tone);

/// Floats over one unit. It lives no longer than a call; the floats live on `layer`, each named "Float".
class Floats {
public:
    static constexpr float kNumberScale = 0.8f;

    /// `feet` is in the layer's space: where the unit's slot stands now. `unit` is the size of the figure's panel.
    Floats(Node& layer, Vec2 feet, Size unit) : m_layer(layer), m_feet(feet), m_unit(unit) {}

    /// Tumbles down to a random side.
    void damage(int64_t number, int font = kDamageFont, float baseScale = kNumberScale) const;
    void heal(int64_t number) const;
    /// A picture that is missing is logged, and nothing floats.
    void flag(const FlagFloat& flag) const;
    /// On its band, rising from the feet.
    void buffText(std::string_view text, BuffTone tone) const;
    /// Draws the glyphs of such a word ahead of it, which spares the frame that first shows it.
    static void warmWord(std::string_view text, BuffTone tone);

private:
    enum class Height { OverTheBody, AtTheFeet };

    /// A float as wide as the unit and as high as its content, centred over the feet: half the unit's height and its
    /// own height up, or half its own height at the feet.
    Node& placeHolder(float contentHeight, Height height) const;
    Node& place(Node& content, Height height = Height::OverTheBody) const;

    Node& m_layer;
    Vec2 m_feet;
    Size m_unit;
};

}  // namespace tarn

// The numbers, words and pictures that float up from a unit and fade. Those on one layer keep clear of each other:
// a new one that would meet another, at any moment of their lives, starts a step higher or aside. Where a full field
// leaves it no clean place, it waits a beat, behind any other of its unit that waits, until room comes; a number that
// waits too long shows smaller or adds itself to its unit's running total, and anything else is let go.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/stage/FloatPaths.h"
#include "data/tables/SkillTables.h"
#include "engine/scene/Node.h"

namespace tarn {

/// Of "res/fnt/fight_<number>.png".
inline constexpr int kDamageFont = 1;
inline constexpr int kHealFont = 6;
/// The share of a figure, from its top, that is its face: a status word leaves it in view.
inline constexpr float kFaceShare = 0.5f;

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

/// Floats over one unit. It lives no longer than a call; the floats live on `layer`, each named "Float".
class Floats {
public:
    static constexpr float kNumberScale = 0.8f;

    /// `feet` is in the layer's space; `unit` is the width of the figure's panel and the height of what stands over
    /// its feet, which numbers start above.
    Floats(Node& layer, Vec2 feet, Size unit) : Floats(layer, layer, feet, unit, {}, 0) {}
    /// `feet` is in the space of `field`, whose moves (a camera's zoom and shake) the floats follow without growing;
    /// they keep off `plates`, which are in the layer's space. Here `unit`'s height is where the unit's plate stands
    /// over its feet, and `plateHeight` the height of the plate, its buff row included, as the layer sees it: numbers
    /// start above it and follow the plate as the field zooms.
    /// The floats of one `figure` come in their order, one after the other where they must wait.
    Floats(Node& layer, Node& field, Vec2 feet, Size unit, std::vector<Rect> plates, float plateHeight, int figure = 0)
        : m_layer(layer),
          m_field(field),
          m_feet(feet),
          m_unit(unit),
          m_plates(std::move(plates)),
          m_plateHeight(plateHeight),
          m_figure(figure) {}

    /// Floats rise no higher than this, in world space.
    void setCeiling(float worldY) { m_ceiling = worldY; }
    /// The faces of the figures on the field, in the layer's space: a status word keeps clear of them as of the
    /// plates.
    void setFaces(std::vector<Rect> faces) { m_faces = std::move(faces); }
    /// While the camera moves the field (a zoom, a pan, a shake), the plates move against the figures, and a word
    /// keeps to its own figure.
    void setFieldMoving(bool moving) { m_fieldMoving = moving; }

    /// How long a float that has no clean place may wait for one.
    static constexpr float kLongestWait = 0.35f;

    /// Tumbles down to a random side, or to the one that keeps it on the frame.
    void damage(int64_t number, int font = kDamageFont, float baseScale = kNumberScale) const;
    void heal(int64_t number) const;
    /// A picture that is missing is logged, and nothing floats.
    void flag(const FlagFloat& flag) const;
    /// A word in the colour of its tone, outlined as the numbers are, that rises a little from the feet: at them, a
    /// little lower or higher, aside, beside the figure or smaller, wherever it keeps off the plates, the faces and
    /// the other floats.
    void buffText(std::string_view text, BuffTone tone) const;
    /// Draws the glyphs of such a word ahead of it, which spares the frame that first shows it.
    static void warmWord(std::string_view text, BuffTone tone);

private:
    class Float;
    /// Where a float starts over its feet, and which of its ways it goes.
    struct Place {
        Vec2 lift;
        size_t way = 0;
    };

    /// A number of a font that a later one of the same unit may add itself to.
    struct Total {
        int64_t amount;
        int font;
        bool signedPlus;
    };

    /// Its start follows the point `over` its feet, in the field's space.
    Float& makeFloat(FloatMotion motion, float contentHeight, float over) const;
    Float& holding(Node& content, FloatMotion motion, float over) const;
    void number(int64_t amount, int font, bool signedPlus, std::span<const FloatMotion> ways) const;
    /// Starts over the plate, or as many steps higher as keep it clear; each of `motions` is a way that it may go.
    void launchOverThePlate(Float& holder, std::span<const FloatMotion> motions) const;
    /// At the first of `places` that keeps clear of the others, of `keepOff` and of the frame's edges.
    void launch(Float& holder, std::span<const Place> places, std::span<const FloatMotion> ways,
                std::vector<Rect> keepOff) const;
    Rect room() const;

    Node& m_layer;
    Node& m_field;
    Vec2 m_feet;
    Size m_unit;
    std::vector<Rect> m_plates;
    std::vector<Rect> m_faces;
    bool m_fieldMoving = false;
    std::optional<float> m_ceiling;
    float m_plateHeight;
    int m_figure;
};

}  // namespace tarn

// How a floating number or word moves over its short life, and where a new one may start so that it keeps clear of
// the others, of the plates and of the frame's edges.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace tarn {

/// Its offset from where it starts, its scale and its opacity are functions of its age alone, so that where a float
/// will be is known when it starts.
class FloatMotion {
public:
    /// Heals and flags: a pop, then straight up; gone at 0.7 s.
    static FloatMotion rising(float baseScale);
    /// Damage: a pop, then an arc to `side` (-1 left, 1 right); gone at 0.6 s.
    static FloatMotion tumbling(float baseScale, float side);
    /// A status word: a springy pop, a short rise and a fade; gone at 1.1 s.
    static FloatMotion word(float baseScale = 1);

    /// The same, going only this share of the way: for a number that has no room to rise all of it.
    FloatMotion shortened(float share) const;
    /// The same at this share of its size.
    FloatMotion scaled(float by) const;
    /// The share of its way that it goes.
    float reach() const { return m_reach; }

    float life() const;
    Vec2 offsetAt(float age) const;
    float scaleAt(float age) const;
    uint8_t opacityAt(float age) const;

private:
    enum class Kind { Rising, Tumbling, Word };

    FloatMotion(Kind kind, float baseScale, float side) : m_kind(kind), m_baseScale(baseScale), m_side(side) {}

    Kind m_kind;
    float m_baseScale;
    float m_side;
    float m_reach = 1;
};

/// How often a sweep looks at a float.
inline constexpr float kFloatSample = 1.f / 60;
/// What two floats, or a float and a plate, keep between them.
inline constexpr float kFloatGap = 4;

/// The boxes of one float, one each `kFloatSample` seconds from now until it has gone.
using FloatSweep = std::vector<Rect>;

/// How many of its samples `sweep` comes within `kFloatGap` of a plate or of one of `others` at the same moment, or
/// leaves `room`; it stops counting at `enough`.
size_t timesInTheWay(const FloatSweep& sweep, std::span<const FloatSweep> others, std::span<const Rect> plates,
                     const Rect& room, size_t enough = std::numeric_limits<size_t>::max());

/// Where a new float may start: its candidates, in the order of preference. What keeps still while a float waits for
/// room (the plates and the frame's edges) is weighed once for each candidate, and only as far as a look needs, so
/// that a later look weighs little more than the other floats.
class FloatPlaces {
public:
    /// The boxes of one of its ways, moved.
    struct Candidate {
        size_t way = 0;
        Vec2 by;
    };

    FloatPlaces(std::vector<FloatSweep> ways, std::vector<Candidate> candidates, std::span<const Rect> plates,
                const Rect& room);
    /// Each of `sweeps` a candidate where it stands.
    FloatPlaces(const std::vector<FloatSweep>& sweeps, std::span<const Rect> plates, const Rect& room);

    /// The first candidate that stays inside the room, keeps `kFloatGap` from every plate and from each of `others` at
    /// the same moments; none where every one is in the way.
    std::optional<size_t> firstClean(std::span<const FloatSweep> others);

private:
    enum class Still : uint8_t { Unknown, Clear, InTheWay };

    bool isClearOfStill(size_t candidate);

    std::vector<FloatSweep> m_ways;
    std::vector<Rect> m_wayBounds;
    std::vector<Candidate> m_candidates;
    std::vector<Still> m_still;
    std::vector<Rect> m_plates;
    Rect m_room;
};

/// How far a float whose boxes run from `left` to `right` must move across to stay inside `room`; to its middle when
/// it is wider.
float shiftIntoRoom(float left, float right, const Rect& room);

}  // namespace tarn

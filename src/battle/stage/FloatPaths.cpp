#include "battle/stage/FloatPaths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/Easing.h"

namespace tarn {
namespace {

float progress(float age, float from, float seconds) {
    return std::clamp((age - from) / seconds, 0.f, 1.f);
}

/// Through its steps: to `peak` by `toPeak`, held, back to `end` in 0.07 s, held 0.1 s; then it fades over 0.4 s.
struct PopSteps {
    float start;
    float peak;
    float end;
    float toPeak;

    static constexpr float kHold = 0.12f;
    static constexpr float kBack = 0.07f;
    static constexpr float kRest = 0.1f;
    static constexpr float kFade = 0.4f;
    /// It goes this long after its fade has begun.
    static constexpr float kFadeSeen = 0.21f;

    float fadeFrom() const { return toPeak + kHold + kBack + kRest; }
    float life() const { return fadeFrom() + kFadeSeen; }

    float scaleAt(float age) const {
        if (age < toPeak) return std::lerp(start, peak, age / toPeak);
        return std::lerp(peak, end, progress(age, toPeak + kHold, kBack));
    }
    uint8_t opacityAt(float age) const {
        return static_cast<uint8_t>(std::lround(255 * (1 - progress(age, fadeFrom(), kFade))));
    }
};

constexpr float kMoveDelay = 0.22f;
constexpr float kRiseSeconds = 0.88f;
constexpr float kRise = 150;
constexpr float kTumbleSeconds = 0.58f;
constexpr float kTumbleSide = 100;

PopSteps risingSteps(float baseScale) {
    const float start = 0.6f * baseScale;
    return {start, 1.1f * start, start, 0.2f};
}

PopSteps tumblingSteps(float baseScale) {
    const float start = 0.7f * baseScale;
    return {start, 0.7f * start, 0.7f * start, 0.1f};
}

/// Up, across to its side, and down: the cubic curve through (0, 100) and (side, 100) to (side, -200).
Vec2 tumbleAt(float t, float side) {
    const float u = 1 - t;
    const Vec2 first{0, 100};
    const Vec2 second{side * kTumbleSide, 100};
    const Vec2 last{side * kTumbleSide, -200};
    return first * (3 * u * u * t) + second * (3 * u * t * t) + last * (t * t * t);
}

// A status word pops past its size and settles, stays a while, and fades as it rises its last few points.
constexpr float kWordPop = 0.12f;
constexpr float kWordSettle = 0.08f;
constexpr float kWordStay = 0.6f;
constexpr float kWordFade = 0.3f;
constexpr float kWordRise = 8;
constexpr float kWordRiseSeconds = 0.5f;
constexpr float kWordFadeRise = 4;
constexpr float kWordFadeFrom = kWordPop + kWordSettle + kWordStay;

Rect inflated(const Rect& box, float by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

Rect movedBy(const Rect& box, Vec2 by) {
    return {box.x + by.x, box.y + by.y, box.width, box.height};
}

/// Where `f` is above 0 on [0, 1], for f linear from `start` to `end`; `low` > `high` when nowhere.
void keepWhereAbove(float start, float end, float& low, float& high) {
    if (start > 0 && end > 0) return;
    if (start <= 0 && end <= 0) return void(low = 2);
    const float crossing = start / (start - end);
    if (start > 0) {
        high = std::min(high, crossing);
    } else {
        low = std::max(low, crossing);
    }
}

/// Whether two boxes that each move straight from one sample to the next come nearer than `kFloatGap` on the way.
bool meet(const Rect& a0, const Rect& a1, const Rect& b0, const Rect& b1) {
    // Each gap between facing edges shrinks or grows evenly; they meet where all four are below the gap at once.
    const std::array<std::pair<float, float>, 4> gaps{{
        {b0.right() + kFloatGap - a0.x, b1.right() + kFloatGap - a1.x},
        {a0.right() + kFloatGap - b0.x, a1.right() + kFloatGap - b1.x},
        {b0.top() + kFloatGap - a0.y, b1.top() + kFloatGap - a1.y},
        {a0.top() + kFloatGap - b0.y, a1.top() + kFloatGap - b1.y},
    }};
    // Most pairs stand apart on one side the whole way.
    for (const auto& [start, end] : gaps) {
        if (start <= 0 && end <= 0) return false;
    }
    float low = 0;
    float high = 1;
    for (const auto& [start, end] : gaps) keepWhereAbove(start, end, low, high);
    return low <= high;
}

/// The sample and the one after it, or the last twice.
std::pair<const Rect&, const Rect&> stretch(const FloatSweep& sweep, size_t sample) {
    return {sweep[sample], sweep[std::min(sample + 1, sweep.size() - 1)]};
}

Rect boundsOf(const FloatSweep& sweep) {
    Rect all = sweep.front();
    for (const Rect& box : sweep) all = all.united(box);
    return all;
}

}  // namespace

FloatMotion FloatMotion::rising(float baseScale) {
    return {Kind::Rising, baseScale, 0};
}

FloatMotion FloatMotion::tumbling(float baseScale, float side) {
    return {Kind::Tumbling, baseScale, side < 0 ? -1.f : 1.f};
}

FloatMotion FloatMotion::word(float baseScale) {
    return {Kind::Word, baseScale, 0};
}

FloatMotion FloatMotion::shortened(float share) const {
    FloatMotion motion = *this;
    motion.m_reach = share;
    return motion;
}

FloatMotion FloatMotion::scaled(float by) const {
    FloatMotion motion = *this;
    motion.m_baseScale *= by;
    return motion;
}

float FloatMotion::life() const {
    switch (m_kind) {
        case Kind::Rising: return risingSteps(m_baseScale).life();
        case Kind::Tumbling: return tumblingSteps(m_baseScale).life();
        case Kind::Word: break;
    }
    return kWordFadeFrom + kWordFade;
}

Vec2 FloatMotion::offsetAt(float age) const {
    switch (m_kind) {
        case Kind::Rising: return Vec2{0, kRise * progress(age, kMoveDelay, kRiseSeconds)} * m_reach;
        case Kind::Tumbling: return tumbleAt(progress(age, kMoveDelay, kTumbleSeconds), m_side) * m_reach;
        case Kind::Word: break;
    }
    // A smaller word rises as much less.
    return {0, m_baseScale * (kWordRise * ease(Ease::SineOut, progress(age, 0, kWordRiseSeconds)) +
                              kWordFadeRise * progress(age, kWordFadeFrom, kWordFade))};
}

float FloatMotion::scaleAt(float age) const {
    switch (m_kind) {
        case Kind::Rising: return risingSteps(m_baseScale).scaleAt(age);
        case Kind::Tumbling: return tumblingSteps(m_baseScale).scaleAt(age);
        case Kind::Word: break;
    }
    if (age < kWordPop) return m_baseScale * std::lerp(0.6f, 1.12f, ease(Ease::BackOut, age / kWordPop));
    return m_baseScale * std::lerp(1.12f, 1.f, progress(age, kWordPop, kWordSettle));
}

uint8_t FloatMotion::opacityAt(float age) const {
    switch (m_kind) {
        case Kind::Rising: return risingSteps(m_baseScale).opacityAt(age);
        case Kind::Tumbling: return tumblingSteps(m_baseScale).opacityAt(age);
        case Kind::Word: break;
    }
    return static_cast<uint8_t>(std::lround(255 * (1 - progress(age, kWordFadeFrom, kWordFade))));
}

namespace {

bool leavesRoom(const Rect& box, const Rect& room) {
    return box.y < room.y || box.top() > room.top() || box.x < room.x || box.right() > room.right();
}

/// How many of its samples, moved `by`, meet those of `other` at the same moments.
size_t timesItMeets(const FloatSweep& sweep, Vec2 by, const FloatSweep& other, size_t enough) {
    size_t inTheWay = 0;
    const size_t together = std::min(sweep.size(), other.size());
    for (size_t sample = 0; sample < together && inTheWay < enough; ++sample) {
        const auto [now, next] = stretch(sweep, sample);
        const auto [otherNow, otherNext] = stretch(other, sample);
        if (meet(movedBy(now, by), movedBy(next, by), otherNow, otherNext)) ++inTheWay;
    }
    return inTheWay;
}

/// The same against each of `others` that `reach` meets.
size_t timesItMeetsAny(const FloatSweep& sweep, Vec2 by, const Rect& reach, std::span<const FloatSweep> others,
                       std::span<const Rect> othersBounds, size_t enough) {
    size_t inTheWay = 0;
    for (size_t other = 0; other < others.size() && inTheWay < enough; ++other) {
        if (others[other].empty() || !reach.intersects(othersBounds[other])) continue;
        inTheWay += timesItMeets(sweep, by, others[other], enough - inTheWay);
    }
    return inTheWay;
}

/// How many of its samples, moved `by`, meet a plate or leave the room; `bounds` are those of the unmoved samples.
size_t timesOnPlatesOrOut(const FloatSweep& sweep, const Rect& bounds, Vec2 by, std::span<const Rect> plates,
                          const Rect& room, size_t enough) {
    const Rect moved = movedBy(bounds, by);
    size_t inTheWay = 0;
    // All of its boxes are inside the room where their bounds are.
    if (leavesRoom(moved, room)) {
        for (size_t sample = 0; sample < sweep.size() && inTheWay < enough; ++sample) {
            if (leavesRoom(movedBy(sweep[sample], by), room)) ++inTheWay;
        }
    }
    const Rect reach = inflated(moved, kFloatGap);
    for (size_t plate = 0; plate < plates.size() && inTheWay < enough; ++plate) {
        if (!reach.intersects(plates[plate])) continue;
        for (size_t sample = 0; sample < sweep.size() && inTheWay < enough; ++sample) {
            const auto [now, next] = stretch(sweep, sample);
            if (meet(movedBy(now, by), movedBy(next, by), plates[plate], plates[plate])) ++inTheWay;
        }
    }
    return inTheWay;
}

std::vector<Rect> boundsOfAll(std::span<const FloatSweep> sweeps) {
    std::vector<Rect> bounds;
    bounds.reserve(sweeps.size());
    for (const FloatSweep& sweep : sweeps) bounds.push_back(sweep.empty() ? Rect{} : boundsOf(sweep));
    return bounds;
}

}  // namespace

size_t timesInTheWay(const FloatSweep& sweep, std::span<const FloatSweep> others, std::span<const Rect> plates,
                     const Rect& room, size_t enough) {
    if (sweep.empty()) return 0;
    const Rect bounds = boundsOf(sweep);
    const size_t still = timesOnPlatesOrOut(sweep, bounds, {}, plates, room, enough);
    if (still >= enough) return still;
    return still + timesItMeetsAny(sweep, {}, inflated(bounds, kFloatGap), others, boundsOfAll(others), enough - still);
}

FloatPlaces::FloatPlaces(std::vector<FloatSweep> ways, std::vector<Candidate> candidates, std::span<const Rect> plates,
                         const Rect& room)
    : m_ways(std::move(ways)),
      m_wayBounds(boundsOfAll(m_ways)),
      m_candidates(std::move(candidates)),
      m_still(m_candidates.size(), Still::Unknown),
      m_plates(plates.begin(), plates.end()),
      m_room(room) {}

namespace {
std::vector<FloatPlaces::Candidate> eachWhereItStands(size_t count) {
    std::vector<FloatPlaces::Candidate> all(count);
    for (size_t way = 0; way < count; ++way) all[way].way = way;
    return all;
}
}  // namespace

FloatPlaces::FloatPlaces(const std::vector<FloatSweep>& sweeps, std::span<const Rect> plates, const Rect& room)
    : FloatPlaces(sweeps, eachWhereItStands(sweeps.size()), plates, room) {}

bool FloatPlaces::isClearOfStill(size_t candidate) {
    if (m_still[candidate] == Still::Unknown) {
        const auto [way, by] = m_candidates[candidate];
        const FloatSweep& sweep = m_ways[way];
        const bool clear = !sweep.empty() && timesOnPlatesOrOut(sweep, m_wayBounds[way], by, m_plates, m_room, 1) == 0;
        m_still[candidate] = clear ? Still::Clear : Still::InTheWay;
    }
    return m_still[candidate] == Still::Clear;
}

std::optional<size_t> FloatPlaces::firstClean(std::span<const FloatSweep> others) {
    const std::vector<Rect> othersBounds = boundsOfAll(others);
    for (size_t candidate = 0; candidate < m_candidates.size(); ++candidate) {
        if (!isClearOfStill(candidate)) continue;
        const auto [way, by] = m_candidates[candidate];
        const Rect reach = inflated(movedBy(m_wayBounds[way], by), kFloatGap);
        if (timesItMeetsAny(m_ways[way], by, reach, others, othersBounds, 1) == 0) return candidate;
    }
    return std::nullopt;
}

float shiftIntoRoom(float left, float right, const Rect& room) {
    if (right - left > room.width) return room.center().x - (left + right) / 2;
    if (left < room.x) return room.x - left;
    if (right > room.right()) return room.right() - right;
    return 0;
}

}  // namespace tarn

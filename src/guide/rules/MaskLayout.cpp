#include "guide/rules/MaskLayout.h"

#include <algorithm>

namespace tarn {
namespace {
/// What the finger's hand covers around the spot as it taps, pointing up and left: the picture of 96 points hung
/// from near its top-left corner, with the stretch of its tap (res/uieffect/uieffect_61.skel).
constexpr Rect kHand{-20, -132, 118, 124};
/// The hint keeps this far from the screen's edges, and this far from the target and the finger.
constexpr float kEdge = 12;
constexpr float kGap = 10;

/// How far a span from `low` to `high` sticks out of 0 to `limit`.
float overflow(float low, float high, float limit) {
    return std::max(0.0f, -low) + std::max(0.0f, high - limit);
}

/// Keeps `start`, the near end of something `length` long, within the edges of a line `limit` long: centred when it
/// cannot be.
float clampAlong(float start, float length, float limit) {
    if (length > limit - 2 * kEdge) return (limit - length) / 2;
    return std::clamp(start, kEdge, limit - kEdge - length);
}

bool isVertical(BubbleSide side) {
    return side == BubbleSide::Above || side == BubbleSide::Below;
}

float coveredText(const Rect& area, std::span<const Rect> texts) {
    float covered = 0;
    for (const Rect& text : texts) {
        const Rect common = area.intersection(text);
        covered += common.width * common.height;
    }
    return covered;
}

/// The hint on one side, beside what is taken, at each of three shifts along it: centred on the target, and flush
/// with either of its ends. Whether it fits is whether it stays within the edges across the side.
struct Candidate {
    Rect area;
    bool fits = false;
};
std::array<Candidate, 3> candidatesOn(BubbleSide side, Rect target, Rect taken, Size size, Size screen) {
    std::array<Candidate, 3> found;
    if (isVertical(side)) {
        const float y = side == BubbleSide::Above ? taken.top() + kGap : taken.y - kGap - size.height;
        const bool fits = y >= kEdge && y + size.height <= screen.height - kEdge;
        const float starts[] = {target.center().x - size.width / 2, target.x, target.right() - size.width};
        for (size_t i = 0; i < found.size(); ++i) {
            found[i] = {{clampAlong(starts[i], size.width, screen.width), y, size.width, size.height}, fits};
        }
    } else {
        const float x = side == BubbleSide::Right ? taken.right() + kGap : taken.x - kGap - size.width;
        const bool fits = x >= kEdge && x + size.width <= screen.width - kEdge;
        const float starts[] = {target.center().y - size.height / 2, target.top() - size.height, target.y};
        for (size_t i = 0; i < found.size(); ++i) {
            found[i] = {{x, clampAlong(starts[i], size.height, screen.height), size.width, size.height}, fits};
        }
    }
    return found;
}

size_t indexOf(BubbleSide side) {
    return static_cast<size_t>(side) - 1;
}

}  // namespace

FingerPlace placeFinger(Vec2 spot, Size screen) {
    FingerPlace place;
    const float asIs = overflow(spot.x + kHand.x, spot.x + kHand.right(), screen.width);
    const float mirrored = overflow(spot.x - kHand.right(), spot.x - kHand.x, screen.width);
    place.fromLeft = mirrored < asIs;
    const float below = overflow(spot.y + kHand.y, spot.y + kHand.top(), screen.height);
    const float above = overflow(spot.y - kHand.top(), spot.y - kHand.y, screen.height);
    place.fromAbove = above < below;
    place.reach = kHand;
    if (place.fromLeft) place.reach.x = -kHand.right();
    if (place.fromAbove) place.reach.y = -kHand.top();
    return place;
}

BubblePlace placeBubble(Rect target, Rect finger, BubbleSide wanted, const BubbleSizes& sizes, Size screen,
                        std::span<const Rect> texts) {
    if (wanted != BubbleSide::Above && wanted != BubbleSide::Below && wanted != BubbleSide::Left &&
        wanted != BubbleSide::Right)
        wanted = BubbleSide::Above;
    const Rect taken = target.united(finger);
    const std::array candidates = candidatesOn(wanted, target, taken, sizes[indexOf(wanted)], screen);
    if (!candidates[0].fits) return {wanted, keepOnScreen(candidates[0].area, screen)};
    const Candidate* best = &candidates[0];
    float leastCovered = coveredText(best->area, texts);
    for (const Candidate& candidate : candidates) {
        const float covered = coveredText(candidate.area, texts);
        if (covered < leastCovered) best = &candidate, leastCovered = covered;
    }
    return {wanted, best->area};
}

Rect keepOnScreen(Rect area, Size screen) {
    area.x = clampAlong(area.x, area.width, screen.width);
    area.y = clampAlong(area.y, area.height, screen.height);
    return area;
}

}  // namespace tarn

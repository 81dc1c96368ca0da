// Points, sizes, rectangles and transforms, in design units. The origin is bottom-left and y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarn {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float length() const { return std::hypot(x, y); }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline constexpr Vec2 kAnchorCenter{0.5f, 0.5f};
inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// The direction from one point to another in degrees, counter-clockwise from the x axis, within ±180.
inline float getAngleByPos(Vec2 from, Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) / kRadiansPerDegree;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    /// The point at a fraction of the width and height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }

    friend constexpr Size operator*(Size size, float factor) { return {size.width * factor, size.height * factor}; }
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static constexpr Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& o) const {
        return x <= o.right() && o.x <= right() && y <= o.top() && o.y <= top();
    }
    constexpr Rect intersection(const Rect& o) const {
        const Vec2 low{std::max(x, o.x), std::max(y, o.y)};
        return between(low, {std::max(low.x, std::min(right(), o.right())), std::max(low.y, std::min(top(), o.top()))});
    }
    constexpr Rect united(const Rect& o) const {
        return between({std::min(x, o.x), std::min(y, o.y)}, {std::max(right(), o.right()), std::max(top(), o.top())});
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Distances from the four edges: padding, or the borders of a nine-slice picture.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise by `degrees`, both about `pivot`, and puts the pivot at `position`.
    static Affine placing(Vec2 position, Vec2 scale, float degrees, Vec2 pivot = {}) {
        Affine m{scale.x, 0, 0, scale.y};
        if (degrees != 0) {
            const float sine = std::sin(degrees * kRadiansPerDegree), cosine = std::cos(degrees * kRadiansPerDegree);
            m = {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y};
        }
        m.tx = position.x - m.a * pivot.x - m.c * pivot.y;
        m.ty = position.y - m.b * pivot.x - m.d * pivot.y;
        return m;
    }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const {
        const Vec2 middle = apply(rect.center());
        const Vec2 half{(std::abs(a) * rect.width + std::abs(c) * rect.height) / 2,
                        (std::abs(b) * rect.width + std::abs(d) * rect.height) / 2};
        return Rect::between(middle - half, middle + half);
    }
    constexpr bool invertible() const { return a * d != b * c; }
    /// The identity when there is no inverse.
    constexpr Affine inverse() const {
        if (!invertible()) return {};
        const float k = 1 / (a * d - b * c);
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }

    /// `inner` first, then `outer`.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        const Vec2 origin = outer.apply({inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
};

}  // namespace tarn

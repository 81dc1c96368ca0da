#include "engine/widgets/RadialProgress.h"

#include "engine/render/DrawList.h"

namespace tarn {
namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};

/// Where a ray from the middle of the unit square, `degrees` clockwise from straight up, leaves it.
Vec2 rimAt(float degrees) {
    const Vec2 ray{std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)};
    return kMiddle + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

// A fan of triangles, one for each side of the picture that the hand has reached.
void RadialProgress::drawWidget(DrawList& list, const DrawState& state) {
    if (!picture()) return;
    const Rect area = pictureArea();
    const UvRect& uv = picture().uv;
    const auto place = [&](Vec2 share) { return area.origin() + area.size().at(share); };
    const auto texel = [&](Vec2 share) {
        return Vec2{std::lerp(uv.left, uv.right, share.x), std::lerp(uv.bottom, uv.top, share.y)};
    };

    const float swept = percent() * 3.6f;
    const float turn = m_reversed ? -1 : 1;
    for (float from = 0, corner = 45; from < swept; from = corner, corner += 90) {
        const Vec2 a = rimAt(turn * from);
        const Vec2 b = rimAt(turn * std::min(corner, swept));
        list.addTriangle(picture().texture.get(), {place(kMiddle), place(a), place(b)},
                         {texel(kMiddle), texel(a), texel(b)}, state);
    }
}

}  // namespace tarn

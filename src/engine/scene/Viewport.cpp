/*
 * Fixes the visible design area from the first frame's shape, then `resize` fits that area into
 * each later frame at the smaller of the two scales and centres it on whole pixels.
 */
#include "engine/scene/Viewport.h"

namespace tarn {
namespace {
constexpr float kFitWidthUpToAspect = 0.5f;

// A side of 0 would otherwise lead to a division by zero below or in `toWorld`.
Size atLeastOnePixel(Size frame) {
    return {std::max(frame.width, 1.0f), std::max(frame.height, 1.0f)};
}
}  // namespace

Viewport::Viewport(Size framePixels, Size designSize) : m_design(designSize) {
    const Size frame = atLeastOnePixel(framePixels);
    m_visible = frame.width / frame.height <= kFitWidthUpToAspect
                    ? Size{designSize.width, designSize.width * frame.height / frame.width}
                    : Size{designSize.height * frame.width / frame.height, designSize.height};
    resize(frame);
}

void Viewport::resize(Size framePixels) {
    m_frame = atLeastOnePixel(framePixels);
    m_scale = std::min(m_frame.width / m_visible.width, m_frame.height / m_visible.height);
    const Vec2 margin = m_frame.center() - (m_visible * m_scale).center();
    m_origin = {std::round(margin.x), std::round(margin.y)};
}

}  // namespace tarn

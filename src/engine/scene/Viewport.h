// How design units map to the pixels of the frame.
#pragma once

#include "engine/Geometry.h"

namespace tarn {

class Viewport {
public:
    /// The design area is scaled to the frame's height, or to its width when the frame is at least twice as tall as
    /// it is wide; the other visible dimension follows from the frame's shape.
    Viewport(Size framePixels, Size designSize);

    /// Screens are laid out once, so a resized frame keeps the visible size and shows it as large as it fits.
    void resize(Size framePixels);

    Size designSize() const { return m_design; }
    Size visibleSize() const { return m_visible; }
    Size frameSize() const { return m_frame; }
    /// Pixels a design unit.
    float pixelScale() const { return m_scale; }

    /// Pixels count from the frame's bottom-left corner.
    Vec2 toPixels(Vec2 world) const { return world * m_scale + m_origin; }
    Rect toPixels(const Rect& world) const {
        return Rect::between(toPixels(world.origin()), toPixels(Vec2{world.right(), world.top()}));
    }
    Vec2 toWorld(Vec2 pixels) const { return (pixels - m_origin) / m_scale; }
    /// The whole frame in world space, bars included.
    Rect frameInWorld() const { return Rect::between(toWorld({}), toWorld({m_frame.width, m_frame.height})); }

private:
    Size m_design;
    Size m_visible;
    Size m_frame;
    Vec2 m_origin;
    float m_scale = 1;
};

}  // namespace tarn

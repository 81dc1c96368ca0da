// A picture in memory, and the effects that work on its pixels.
#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include <cairo.h>

#include "tools/bake/Recipe.h"

namespace tarn::bake {

class Canvas {
public:
    using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    explicit Canvas(Size size);
    explicit Canvas(const std::filesystem::path& png);

    Size size() const;
    cairo_surface_t* surface() const { return m_surface.get(); }
    Pen pen() { return {cairo_create(surface()), cairo_destroy}; }

    /// The picture's shape in one colour, grown by `spread` pixels.
    Canvas silhouette(Rgba color, double spread) const;
    void draw(const Canvas& other, double x, double y, cairo_operator_t how = CAIRO_OPERATOR_OVER);
    void blur(double radius);
    /// Turns the hue by some degrees and multiplies the saturation.
    void recolor(double hue, double saturation);
    /// The picture made `factor` times larger with its edges kept sharp: for flat-coloured art drawn from a small
    /// bitmap, such as a glyph of the colour emoji font, whose strikes stop at about a hundred pixels. Areas of one
    /// colour keep their outlines crisp at any size, and the outline of the whole follows its coverage as one smooth
    /// curve; neighbouring shades of one colour still blend softly.
    Canvas enlarged(double factor) const;

    /// JPEG when the extension says so, else PNG with straight alpha.
    void save(const std::filesystem::path& file) const;

private:
    /// Premultiplied blue, green, red and alpha.
    std::span<uint8_t> bytes() const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> m_surface;
};

}  // namespace tarn::bake

// Pixels on their way to the graphics card, and the parts of them that are drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace tarn {

/// RGBA with premultiplied alpha, top row first. The renderer uploads it when it is first drawn, so everything but
/// drawing works without a graphics context.
class Texture {
public:
    /// A picture that never changes; its pixels are dropped once they are uploaded.
    Texture(int width, int height, std::vector<uint8_t> pixels);
    /// A transparent texture to `write` into, such as a glyph atlas.
    Texture(int width, int height);
    /// A fixed picture whose pixels are still being decoded; `Textures` hands them over.
    struct Arriving {};
    Texture(int width, int height, Arriving);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }

    /// Replaces a rectangle (`y` from the top) of a writable texture by `width * height * 4` bytes.
    void write(int x, int y, int width, int height, std::span<const uint8_t> pixels);

    /// Halves the memory of a fixed picture with transparency, at four bits a channel. Call before it is drawn.
    void reduceIfTransparent();
    /// The same for decoded pixels, on any thread: whether they were reduced.
    static bool reduceIfTransparent(std::vector<uint8_t>& pixels);

    /// Its pixels are still being decoded: it has its size, but nothing to draw yet.
    bool isArriving() const { return m_arriving; }
    /// A fixed picture that covers whatever lies under it at every pixel; known once its pixels are in.
    bool isOpaque() const { return m_opaque; }

    /// How many textures exist, for leak checks.
    static int liveCount();

private:
    friend class Renderer;
    friend class Textures;

    /// Ends `isArriving`; fails when the pixels do not fit the size.
    void arrive(std::vector<uint8_t> pixels, bool reduced);

    int m_width;
    int m_height;
    std::vector<uint8_t> m_pixels;
    bool m_writable = false;
    bool m_reduced = false;
    bool m_arriving = false;
    bool m_opaque = false;
    int m_staleTop = 0;  // the rows that the graphics card does not have yet
    int m_staleBottom = 0;
    std::shared_ptr<const unsigned> m_uploaded;  // the graphics card's name for it; the renderer sets the deleter
};

/// Texture coordinates; v grows downwards.
struct UvRect {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

/// A whole texture or one frame of a sheet. An empty picture draws nothing.
struct Picture {
    std::shared_ptr<Texture> texture;
    UvRect uv;
    Size size;

    /// `pixels.y` counts from the top.
    static Picture of(std::shared_ptr<Texture> texture, const Rect& pixels);
    /// A part of this picture; `area` is in its own units, from its bottom-left corner.
    Picture part(const Rect& area) const;

    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace tarn

// Pixels on their way to the graphics card, and the parts of them that are drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace tarn {

class TexturePage;

/// Texture coordinates; v grows downwards.
struct UvRect {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
};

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

    /// How many textures exist, for leak checks; the shared pages that house others are not counted.
    static int liveCount();

    /// Where a picture housed on a shared page lies on it, so that pictures drawn together are drawn from one
    /// texture. Its pixels live there, with a border of its edge's pixels round them, which keeps what a scaled
    /// picture shows at its edges as it was on a texture of its own.
    struct Home {
        std::shared_ptr<TexturePage> page;
        Texture* pageTexture = nullptr;
        int x = 0;  ///< of the picture's top-left pixel on the page, past the border
        int y = 0;
        int border = 0;
        /// From the picture's texture coordinates to the page's.
        float uScale = 1, uOffset = 0, vScale = 1, vOffset = 0;

        UvRect map(const UvRect& uv) const;
        Vec2 map(Vec2 uv) const { return {uOffset + uv.x * uScale, vOffset + uv.y * vScale}; }
    };
    /// The home of a picture that is drawn from a shared page, once its pixels are in; null otherwise.
    const Home* home() const { return m_arriving ? nullptr : m_home.get(); }

private:
    friend class Renderer;
    friend class Textures;
    friend class TexturePage;
    friend class TexturePages;

    /// A rectangle of pixels, `top` counted from the top row.
    struct Area {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    /// A shared page: writable, and sent to the graphics card only where its pictures lie. It keeps no pixels of its
    /// own, only what has been written into it since it was last sent.
    struct Page {};
    struct Written {
        Area area;
        std::vector<uint8_t> pixels;
        /// Sent with its edge pixels repeated one pixel round it.
        bool bordered = false;
    };
    Texture(int width, int height, Page);
    /// Notes an area that the graphics card does not have yet.
    void markStale(const Area& area);
    /// A picture that a page would house but that is better drawn by itself.
    bool keepsOwnTexture() const;
    /// Gives its slot on a page back.
    void leaveHome();
    /// Drops what was written into a page wholly inside `area`, a slot that its picture has left.
    void forgetWritten(const Area& area);
    /// The pixels of a housed picture that arrived as it was drawn, from what its page has not sent yet, for a renderer
    /// that draws it by itself.
    std::vector<uint8_t> ownPixels() const;

    /// Ends `isArriving`; fails when the pixels do not fit the size.
    void arrive(std::vector<uint8_t> pixels, bool reduced);

    int m_width;
    int m_height;
    std::vector<uint8_t> m_pixels;
    bool m_writable = false;
    bool m_reduced = false;
    bool m_arriving = false;
    bool m_opaque = false;
    bool m_page = false;
    /// The areas that the graphics card does not have yet; a few, merged where they meet.
    std::vector<Area> m_stale;
    std::vector<Written> m_written;  ///< of a page
    std::unique_ptr<Home> m_home;
    std::shared_ptr<const unsigned> m_uploaded;  // the graphics card's name for it; the renderer sets the deleter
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

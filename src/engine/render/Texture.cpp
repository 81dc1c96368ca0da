/*
 * Keeps a picture's pixels in memory until they are sent to the graphics card, and tracks which of
 * them are still unsent. A texture holds its pixels itself, lives on a shared page through
 * `m_home`, or is such a page, which queues writes instead of keeping a buffer. `arrive` settles
 * between the first two once decoding ends, and `write` passes a housed picture's pixels on to its
 * page. The `Picture` functions at the end only compute texture coordinates.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <ranges>

#include "base/Error.h"
#include "engine/render/TexturePages.h"

namespace tarn {
namespace {
int liveTextures = 0;

// Widens before it multiplies, so large sides do not overflow `int`. It also serves for offsets:
// `byteCount(width, row)` is where a row starts.
size_t byteCount(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

/// Whether every pixel of eight bits a channel is fully covering.
bool allOpaque(std::span<const uint8_t> pixels) {
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) {
        if (pixels[alpha] != 255) return false;
    }
    return !pixels.empty();
}
}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> pixels)
    : m_width(width), m_height(height), m_pixels(std::move(pixels)) {
    // Checks `m_pixels`, since the parameter has already been moved from.
    if (width <= 0 || height <= 0 || m_pixels.size() != byteCount(width, height)) {
        fail("{} bytes are no texture of {} x {}", m_pixels.size(), width, height);
    }
    m_opaque = allOpaque(m_pixels);
    ++liveTextures;
}

Texture::Texture(int width, int height) : Texture(width, height, std::vector<uint8_t>(byteCount(width, height))) {
    m_writable = true;
    // Stays false whatever is written later, as `write` does not look at alpha.
    m_opaque = false;
}

Texture::Texture(int width, int height, Page) : m_width(width), m_height(height), m_writable(true), m_page(true) {}

Texture::Texture(int width, int height, Arriving) : m_width(width), m_height(height), m_arriving(true) {
    if (width <= 0 || height <= 0) fail("there is no texture of {} x {}", width, height);
    ++liveTextures;
}

void Texture::arrive(std::vector<uint8_t> pixels, bool reduced) {
    // A reduced pixel takes two bytes: 2 x 2 pixels are 16 bytes, or 8 when reduced.
    if (pixels.size() != byteCount(m_width, m_height) / (reduced ? 2 : 1)) {
        fail("{} bytes are no texture of {} x {}", pixels.size(), m_width, m_height);
    }
    // Must precede `keepsOwnTexture`, which reads it. Reduced pixels have no alpha byte at every
    // fourth place to test.
    m_opaque = !reduced && allOpaque(pixels);
    m_arriving = false;
    if (m_home && !keepsOwnTexture())
        return m_home->page->place(*m_home, m_width, m_height, std::move(pixels), reduced);
    leaveHome();
    m_pixels = std::move(pixels);
    m_reduced = reduced;
}

bool Texture::keepsOwnTexture() const {
    // What covers a large area is drawn without blending from a texture of its own, which a software rasteriser
    // pays less for than for the draw call that it costs.
    constexpr int kLargeOpaqueArea = 256 * 256;
    // The area counts, not the sides: 512 x 128 reaches the limit, 255 x 256 does not.
    return m_opaque && m_width * m_height >= kLargeOpaqueArea;
}

void Texture::leaveHome() {
    if (!m_home) return;
    const int border = m_home->border;
    // The slot includes the border: a 10 x 20 picture at (5, 5) with a border of 1 gives back 4 to
    // 16 across and 4 to 26 down. This comes before the reset, which may drop the last reference
    // to the page.
    m_home->page->release(
        {m_home->x - border, m_home->y - border, m_home->x + m_width + border, m_home->y + m_height + border});
    m_home.reset();
}

Texture::~Texture() {
    leaveHome();
    if (!m_page) --liveTextures;
}

int Texture::liveCount() {
    return liveTextures;
}

void Texture::write(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
    if (width <= 0 || height <= 0) return;
    if (!m_writable || x < 0 || y < 0 || x + width > m_width || y + height > m_height ||
        pixels.size() < byteCount(width, height)) {
        fail("cannot write {} x {} pixels at ({}, {}) of this texture", width, height, x, y);
    }
    if (m_home) return m_home->pageTexture->write(x + m_home->x, y + m_home->y, width, height, pixels);
    if (m_page) {
        // Copies just the bytes needed, as the span may be longer and belongs to the caller.
        m_written.push_back(
            {{x, y, x + width, y + height}, {pixels.begin(), pixels.begin() + byteCount(width, height)}});
        return;
    }
    for (int row = 0; row < height; ++row) {
        // In a texture 100 wide, a write at (3, 2) starts at byte 800 + 12 = 812.
        std::memcpy(&m_pixels[byteCount(m_width, y + row) + byteCount(x, 1)], &pixels[byteCount(width, row)],
                    byteCount(width, 1));
    }
    // Before the first upload, which sends the whole texture, nothing is stale.
    if (m_uploaded) markStale({x, y, x + width, y + height});
}

void Texture::markStale(const Area& area) {
    // Areas that meet or overlap become one; past a few, all do, so that a frame makes few uploads.
    constexpr size_t kMostAreas = 8;
    Area merged = area;
    const auto meets = [](const Area& a, const Area& b) {
        // Ends are excluded, so `<=` also joins areas that merely touch: 0 to 4 and 4 to 8 become
        // 0 to 8.
        return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    };
    const auto unite = [](Area& into, const Area& other) {
        into = {std::min(into.left, other.left), std::min(into.top, other.top), std::max(into.right, other.right),
                std::max(into.bottom, other.bottom)};
    };
    // Starts over after each union, because the grown area may now meet one already passed, and
    // because `erase` invalidates the iterator.
    for (bool joined = true; joined;) {
        joined = false;
        for (auto each = m_stale.begin(); each != m_stale.end(); ++each) {
            if (!meets(*each, merged)) continue;
            unite(merged, *each);
            m_stale.erase(each);
            joined = true;
            break;
        }
    }
    // Here no two areas meet; the ninth turns them all into one bounding box, which may take in
    // unchanged pixels.
    if (m_stale.size() == kMostAreas) {
        for (const Area& each : m_stale) unite(merged, each);
        m_stale.clear();
    }
    m_stale.push_back(merged);
}

void Texture::forgetWritten(const Area& area) {
    std::erase_if(m_written, [&](const Written& each) {
        const int border = each.bordered ? 1 : 0;
        return each.area.left - border >= area.left && each.area.top - border >= area.top &&
               each.area.right + border <= area.right && each.area.bottom + border <= area.bottom;
    });
}

std::vector<uint8_t> Texture::ownPixels() const {
    if (!m_home) return m_pixels;
    const auto& written = m_home->pageTexture->m_written;
    // Searches from the newest write, so the latest pixels for exactly this rectangle win; without
    // a match the result is transparent.
    const auto placed = std::ranges::find_if(written | std::views::reverse, [&](const Written& each) {
        return each.area.left == m_home->x && each.area.top == m_home->y && each.area.right == m_home->x + m_width &&
               each.area.bottom == m_home->y + m_height;
    });
    if (placed == (written | std::views::reverse).end()) return std::vector<uint8_t>(byteCount(m_width, m_height));
    return placed->pixels;
}

UvRect Texture::Home::map(const UvRect& uv) const {
    return {uOffset + uv.left * uScale, vOffset + uv.top * vScale, uOffset + uv.right * uScale,
            vOffset + uv.bottom * vScale};
}

void Texture::reduceIfTransparent() {
    // A second pass would misread reduced pixels as eight-bit ones; arriving or housed pictures
    // have no pixels here to reduce.
    if (m_writable || m_reduced || m_arriving || m_home) return;
    m_reduced = reduceIfTransparent(m_pixels);
}

bool Texture::reduceIfTransparent(std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> reduced(pixels.size() / 2);
    bool transparent = false;
    for (size_t at = 0; at + 3 < pixels.size(); at += 4) {
        uint16_t pixel = 0;
        // Rounds to the nearest of 16 levels: 8 gives 0, 9 gives 1, 128 gives 8, 255 gives 15. Red
        // ends up in the highest four bits, alpha in the lowest.
        for (size_t channel = 0; channel < 4; ++channel) pixel = pixel << 4 | (pixels[at + channel] + 8) / 17;
        std::memcpy(&reduced[at / 2], &pixel, sizeof pixel);
        // Tests the alpha before rounding: 250 becomes 15 yet still counts as transparent.
        transparent |= pixels[at + 3] < 255;
    }
    // An opaque picture keeps its full depth, with `pixels` untouched.
    if (!transparent) return false;
    pixels = std::move(reduced);
    return true;
}

Picture Picture::of(std::shared_ptr<Texture> texture, const Rect& pixels) {
    // Reads the size before `texture` is moved into the result.
    const auto width = static_cast<float>(texture->width()), height = static_cast<float>(texture->height());
    return {std::move(texture),
            {pixels.x / width, pixels.y / height, pixels.right() / width, (pixels.y + pixels.height) / height},
            pixels.size()};
}

Picture Picture::part(const Rect& area) const {
    // Also keeps the divisions below from dividing by zero.
    if (size.width <= 0 || size.height <= 0) return {};
    const auto u = [&](float x) { return std::lerp(uv.left, uv.right, x / size.width); };
    // `area` counts upwards but v downwards, hence from bottom to top: in a whole picture 10 high,
    // the lower half has v from 0.5 to 1.
    const auto v = [&](float y) { return std::lerp(uv.bottom, uv.top, y / size.height); };
    return {texture, {u(area.x), v(area.top()), u(area.right()), v(area.y)}, area.size()};
}

}  // namespace tarn

#include "engine/render/Texture.h"

#include <cstring>

#include "base/Error.h"

namespace tarn {
namespace {
int liveTextures = 0;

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
    if (width <= 0 || height <= 0 || m_pixels.size() != byteCount(width, height)) {
        fail("{} bytes are no texture of {} x {}", m_pixels.size(), width, height);
    }
    m_opaque = allOpaque(m_pixels);
    ++liveTextures;
}

Texture::Texture(int width, int height) : Texture(width, height, std::vector<uint8_t>(byteCount(width, height))) {
    m_writable = true;
    m_opaque = false;
}

Texture::Texture(int width, int height, Arriving) : m_width(width), m_height(height), m_arriving(true) {
    if (width <= 0 || height <= 0) fail("there is no texture of {} x {}", width, height);
    ++liveTextures;
}

void Texture::arrive(std::vector<uint8_t> pixels, bool reduced) {
    if (pixels.size() != byteCount(m_width, m_height) / (reduced ? 2 : 1)) {
        fail("{} bytes are no texture of {} x {}", pixels.size(), m_width, m_height);
    }
    m_pixels = std::move(pixels);
    m_reduced = reduced;
    m_opaque = !reduced && allOpaque(m_pixels);
    m_arriving = false;
}

Texture::~Texture() {
    --liveTextures;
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
    for (int row = 0; row < height; ++row) {
        std::memcpy(&m_pixels[byteCount(m_width, y + row) + byteCount(x, 1)], &pixels[byteCount(width, row)],
                    byteCount(width, 1));
    }
    m_staleTop = m_staleTop == m_staleBottom ? y : std::min(m_staleTop, y);
    m_staleBottom = std::max(m_staleBottom, y + height);
}

void Texture::reduceIfTransparent() {
    if (m_writable || m_reduced || m_arriving) return;
    m_reduced = reduceIfTransparent(m_pixels);
}

bool Texture::reduceIfTransparent(std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> reduced(pixels.size() / 2);
    bool transparent = false;
    for (size_t at = 0; at + 3 < pixels.size(); at += 4) {
        uint16_t pixel = 0;
        for (size_t channel = 0; channel < 4; ++channel) pixel = pixel << 4 | (pixels[at + channel] + 8) / 17;
        std::memcpy(&reduced[at / 2], &pixel, sizeof pixel);
        transparent |= pixels[at + 3] < 255;
    }
    if (!transparent) return false;
    pixels = std::move(reduced);
    return true;
}

Picture Picture::of(std::shared_ptr<Texture> texture, const Rect& pixels) {
    const auto width = static_cast<float>(texture->width()), height = static_cast<float>(texture->height());
    return {std::move(texture),
            {pixels.x / width, pixels.y / height, pixels.right() / width, (pixels.y + pixels.height) / height},
            pixels.size()};
}

Picture Picture::part(const Rect& area) const {
    if (size.width <= 0 || size.height <= 0) return {};
    const auto u = [&](float x) { return std::lerp(uv.left, uv.right, x / size.width); };
    const auto v = [&](float y) { return std::lerp(uv.bottom, uv.top, y / size.height); };
    return {texture, {u(area.x), v(area.top()), u(area.right()), v(area.y)}, area.size()};
}

}  // namespace tarn

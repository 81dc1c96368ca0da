#include "engine/render/TexturePages.h"

#include <algorithm>
#include <cstring>

namespace tarn {
namespace {
/// The border of edge pixels round each picture: what linear filtering reaches past an edge. One that is written into,
/// such as a page of glyphs, starts clear and keeps its edges clear, and so does its border. The renderer sends a
/// border of one pixel.
constexpr int kBorder = 1;

/// Eight bits a channel from the four of a reduced picture, as the graphics card reads them.
std::vector<uint8_t> expanded(std::span<const uint8_t> reduced) {
    std::vector<uint8_t> pixels(reduced.size() * 2);
    for (size_t at = 0; at + 1 < reduced.size(); at += 2) {
        uint16_t pixel = 0;
        std::memcpy(&pixel, &reduced[at], sizeof pixel);
        for (size_t channel = 0; channel < 4; ++channel)
            pixels[at * 2 + channel] = static_cast<uint8_t>((pixel >> (12 - 4 * channel) & 15) * 17);
    }
    return pixels;
}
}  // namespace

TexturePage::TexturePage() : m_texture(new Texture(kSide, kSide, Texture::Page{})), m_free{{0, 0, kSide, kSide}} {}

TexturePage::~TexturePage() = default;

std::optional<Texture::Area> TexturePage::reserve(int width, int height) {
    // The free rectangle that the slot fits most closely along its nearer side.
    auto best = m_free.end();
    int bestFit = kSide + 1;
    for (auto each = m_free.begin(); each != m_free.end(); ++each) {
        const int spareX = each->right - each->left - width, spareY = each->bottom - each->top - height;
        if (spareX < 0 || spareY < 0 || std::min(spareX, spareY) >= bestFit) continue;
        best = each;
        bestFit = std::min(spareX, spareY);
    }
    if (best == m_free.end()) return std::nullopt;
    const Texture::Area from = *best;
    m_free.erase(best);
    const Texture::Area slot{from.left, from.top, from.left + width, from.top + height};
    // What is left is cut in two along the longer of its sides, which keeps the larger piece whole.
    const int spareX = from.right - slot.right, spareY = from.bottom - slot.bottom;
    if (spareX > spareY) {
        if (spareX > 0) m_free.push_back({slot.right, from.top, from.right, from.bottom});
        if (spareY > 0) m_free.push_back({from.left, slot.bottom, slot.right, from.bottom});
    } else {
        if (spareY > 0) m_free.push_back({from.left, slot.bottom, from.right, from.bottom});
        if (spareX > 0) m_free.push_back({slot.right, from.top, from.right, slot.bottom});
    }
    ++m_tenants;
    return slot;
}

void TexturePage::release(const Texture::Area& slot) {
    if (m_tenants == 0) return;
    m_texture->forgetWritten(slot);
    if (--m_tenants == 0) {
        m_free.assign(1, {0, 0, kSide, kSide});
        return;
    }
    // Free rectangles that share a whole side become one again.
    Texture::Area merged = slot;
    for (bool joined = true; joined;) {
        joined = false;
        for (auto each = m_free.begin(); each != m_free.end(); ++each) {
            const bool besideX = each->top == merged.top && each->bottom == merged.bottom &&
                                 (each->right == merged.left || each->left == merged.right);
            const bool besideY = each->left == merged.left && each->right == merged.right &&
                                 (each->bottom == merged.top || each->top == merged.bottom);
            if (!besideX && !besideY) continue;
            merged = {std::min(each->left, merged.left), std::min(each->top, merged.top),
                      std::max(each->right, merged.right), std::max(each->bottom, merged.bottom)};
            m_free.erase(each);
            joined = true;
            break;
        }
    }
    m_free.push_back(merged);
}

void TexturePage::place(const Texture::Home& home, int width, int height, std::vector<uint8_t> pixels, bool reduced) {
    if (reduced) pixels = expanded(pixels);
    // Kept as they are: the border is made as they are sent.
    m_texture->m_written.push_back(
        {{home.x, home.y, home.x + width, home.y + height}, std::move(pixels), home.border > 0});
}

bool TexturePages::house(Texture& texture) {
    const int width = texture.width(), height = texture.height();
    if (!m_on || texture.m_home || texture.m_page || texture.m_reduced || width > kLargestSide ||
        height > kLargestSide || width * height > kLargestArea || (!texture.m_arriving && texture.keepsOwnTexture()))
        return false;
    const int border = kBorder;
    std::shared_ptr<TexturePage> page;
    std::optional<Texture::Area> slot;
    for (const auto& each : m_pages) {
        if ((slot = each->reserve(width + 2 * border, height + 2 * border))) {
            page = each;
            break;
        }
    }
    if (!page) {
        if (m_pages.size() == kMostPages) return false;
        page = m_pages.emplace_back(std::make_shared<TexturePage>());
        slot = page->reserve(width + 2 * border, height + 2 * border);
        if (!slot) return false;
    }
    const auto side = static_cast<float>(TexturePage::kSide);
    const int x = slot->left + border, y = slot->top + border;
    texture.m_home = std::make_unique<Texture::Home>(Texture::Home{
        .page = page,
        .pageTexture = &page->texture(),
        .x = x,
        .y = y,
        .border = border,
        .uScale = static_cast<float>(width) / side,
        .uOffset = static_cast<float>(x) / side,
        .vScale = static_cast<float>(height) / side,
        .vOffset = static_cast<float>(y) / side,
    });
    if (!texture.m_arriving) {
        page->place(*texture.m_home, width, height, std::exchange(texture.m_pixels, {}), false);
    }
    return true;
}

void TexturePages::sweep() {
    if (m_pages.size() < 2) return;
    std::erase_if(m_pages,
                  [first = m_pages.front()](const auto& page) { return page != first && page->tenants() == 0; });
}

}  // namespace tarn

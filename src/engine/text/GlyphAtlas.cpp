/*
 * Draws a glyph when the map lacks it and packs it on a shelf, a row of one rounded height on one
 * of the pages. On a miss glyph() calls store(), which takes room from shelfFor(), and that opens
 * a page when neither a shelf nor the open page has space. Once kMaxPages exist, opening means
 * emptying the page with the oldest last use, together with its map entries and shelves.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <array>

#include "engine/render/Textures.h"

namespace tarn {
namespace {

/// Clear pixels round each glyph. Its quad includes them, so that a scaled or turned glyph fades out at its edges.
constexpr int kBorder = 1;
constexpr int kShelfStep = 4;

/// Partly covered pixels are strengthened, or the thin strokes of small Chinese text would fade.
constexpr std::array<uint8_t, 256> kStrengthened = [] {
    // The gain peaks at half coverage and vanishes at the ends: 128 becomes 128 + 31 = 159, while
    // 0 and 255 stay, so no entry passes 255.
    std::array<uint8_t, 256> table{};
    for (int coverage = 0; coverage < 256; ++coverage)
        table[coverage] = static_cast<uint8_t>(coverage + coverage * (255 - coverage) / 510);
    return table;
}();

std::vector<uint8_t> toPremultipliedWhite(const std::vector<uint8_t>& coverage) {
    std::vector<uint8_t> pixels(coverage.size() * 4);
    uint8_t* pixel = pixels.data();
    for (const uint8_t each : coverage) {
        const uint8_t value = kStrengthened[each];
        pixel[0] = pixel[1] = pixel[2] = pixel[3] = value;
        pixel += 4;
    }
    return pixels;
}

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const Font*>{}(key.font);
    // Sizes in quarter pixels become whole numbers here, 16.25 giving 65, so the cast keeps them
    // apart. Bold and italic are left to the key's equality.
    for (const float part : {static_cast<float>(key.shape.index), key.shape.size * 4, key.shape.outline * 4}) {
        hash = hash * 1000003 + static_cast<size_t>(part);
    }
    return hash;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Font& font, const GlyphShape& shape) {
    const Key key{&font, shape};
    auto known = m_glyphs.find(key);
    if (known == m_glyphs.end()) {
        ++m_drawn;
        known = m_glyphs.emplace(key, store(font.rasterize(shape))).first;
    }
    // A blank lies on no page, so its page index must not be used.
    if (known->second.glyph.picture) m_pages[known->second.page].lastUse = ++m_requests;
    return known->second.glyph;
}

GlyphAtlas::Stored GlyphAtlas::store(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kBorder;
    const int height = bitmap.height + 2 * kBorder;
    // The empty result still goes into the map, so such a glyph is not rasterized again at the
    // next request.
    if (bitmap.coverage.empty() || width > kPageSide || height > kPageSide) return {};

    Shelf& shelf = shelfFor(width, height);
    const int left = std::exchange(shelf.used, shelf.used + width);
    const std::shared_ptr<Texture>& page = m_pages[shelf.page].texture;
    page->write(left + kBorder, shelf.top + kBorder, bitmap.width, bitmap.height,
                toPremultipliedWhite(bitmap.coverage));

    const auto real = [](int pixels) { return static_cast<float>(pixels); };
    // A bitmap with top 10 and height 12 reaches 2 below the baseline; the border makes that
    // offset -3.
    return {{Picture::of(page, {real(left), real(shelf.top), real(width), real(height)}),
             {real(bitmap.left - kBorder), real(bitmap.top - bitmap.height - kBorder)}},
            shelf.page};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height) {
    // Rounds up, so heights 17 to 20 all share shelves 20 high.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= kPageSide) return shelf;
    }
    if (m_pages.empty() || m_pages[m_open].freeTop + shelfHeight > kPageSide) openPage();
    Page& page = m_pages[m_open];
    m_shelves.push_back({m_open, page.freeTop, shelfHeight});
    page.freeTop += shelfHeight;
    return m_shelves.back();
}

std::shared_ptr<Texture> GlyphAtlas::newPage() {
    // Housed with the pictures, glyphs are drawn in their runs.
    auto page = std::make_shared<Texture>(kPageSide, kPageSide);
    if (Textures::available()) Textures::current().house(*page);
    return page;
}

void GlyphAtlas::openPage() {
    if (m_pages.size() < kMaxPages) {
        m_pages.push_back({newPage()});
        m_open = m_pages.size() - 1;
        return;
    }
    m_open = static_cast<size_t>(std::ranges::min_element(m_pages, {}, &Page::lastUse) - m_pages.begin());
    clear(m_open);
}

void GlyphAtlas::clear(size_t page) {
    std::erase_if(m_glyphs,
                  [page](const auto& entry) { return entry.second.glyph.picture && entry.second.page == page; });
    std::erase_if(m_shelves, [page](const Shelf& shelf) { return shelf.page == page; });
    // A new texture takes the place of the old one, which is not written over because texts may
    // still hold and draw it.
    m_pages[page] = {newPage()};
}

}  // namespace tarn

// The pictures of the glyphs drawn so far, packed into a few textures.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace tarn {

/// When its pages are full, the page that has gone unused the longest starts afresh, and its glyphs are drawn again
/// when next asked for. Texts keep the old pages alive for as long as they use them.
class GlyphAtlas {
public:
    static constexpr int kPageSide = 1024;
    static constexpr size_t kMaxPages = 6;

    struct Glyph {
        /// White, and empty for a blank. Its size is in pixels.
        Picture picture;
        /// From the pen's place on the baseline to the picture's bottom-left corner.
        Vec2 offset;
    };

    /// Good until the next call.
    const Glyph& glyph(const Font& font, const GlyphShape& shape);
    size_t pageCount() const { return m_pages.size(); }
    /// How many glyphs it has drawn so far, for tests and benchmarks.
    size_t drawnCount() const { return m_drawn; }

private:
    struct Key {
        const Font* font;
        GlyphShape shape;

        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Stored {
        Glyph glyph;
        size_t page = 0;  // meaningless for a blank
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        int freeTop = 0;
        /// When a glyph on it was last asked for, counted in requests.
        uint64_t lastUse = 0;
    };
    /// A row of glyphs of about one height.
    struct Shelf {
        size_t page = 0;
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Stored store(const GlyphBitmap& bitmap);
    Shelf& shelfFor(int width, int height);
    static std::shared_ptr<Texture> newPage();
    void openPage();
    void clear(size_t page);

    std::unordered_map<Key, Stored, KeyHash> m_glyphs;
    std::vector<Page> m_pages;
    std::vector<Shelf> m_shelves;
    size_t m_open = 0;  // the page that new shelves go on
    uint64_t m_requests = 0;
    size_t m_drawn = 0;
};

}  // namespace tarn

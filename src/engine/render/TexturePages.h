// Shared pages that house small pictures, so that what a frame draws together comes from few textures.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace tarn {

/// One texture of many pictures. A picture keeps its page alive and gives its slot back as it goes; a page whose
/// pictures have all gone starts afresh.
class TexturePage {
public:
    static constexpr int kSide = 4096;

    TexturePage();
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    Texture& texture() { return *m_texture; }
    size_t tenants() const { return m_tenants; }

    /// A free slot of that size, or none.
    std::optional<Texture::Area> reserve(int width, int height);
    void release(const Texture::Area& slot);

    /// Writes a housed picture's pixels (eight bits a channel, or four where `reduced`), to be sent with its border.
    void place(const Texture::Home& home, int width, int height, std::vector<uint8_t> pixels, bool reduced);

private:
    std::unique_ptr<Texture> m_texture;
    /// The free rectangles: a slot is cut from the one it fits best, and what is left of that stays free.
    std::vector<Texture::Area> m_free;
    size_t m_tenants = 0;
};

/// The pages of one set of textures.
class TexturePages {
public:
    /// The largest picture that a page houses, on each side and in all; larger ones keep a texture of their own.
    static constexpr int kLargestSide = 2048;
    static constexpr int kLargestArea = 2048 * 1024;
    /// Past this many pages, pictures keep textures of their own.
    static constexpr size_t kMostPages = 2;

    /// Houses a picture on a page where one has room: whether it did. Pixels that it holds move there, and those of
    /// one still arriving go there when they arrive. Writing into a writable one writes into its page.
    bool house(Texture& texture);
    size_t pageCount() const { return m_pages.size(); }
    /// Off, the pages of sets of textures made from then on house nothing: for a measure of what they save.
    static void setOnInNewSets(bool on) { s_onInNewSets = on; }
    /// Lets pages that house nothing go, but the first.
    void sweep();

private:
    std::vector<std::shared_ptr<TexturePage>> m_pages;
    static inline bool s_onInNewSets = true;
    bool m_on = s_onInNewSets;
};

}  // namespace tarn

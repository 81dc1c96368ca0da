#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>

#include "base/Error.h"

namespace tarn {
namespace {

template <class Pointer, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, decltype([](Pointer pointer) { Release(pointer); })>;

constexpr float kBoldShare = 1.f / 28;
constexpr FT_Matrix kItalicShear{0x10000, 0x3600, 0, 0x10000};

FT_Pos toFixed(float pixels) {
    return std::lround(pixels * 64);
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
    GlyphBitmap bitmap{static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows), glyph.left,
                       glyph.top};
    bitmap.coverage.reserve(static_cast<size_t>(bitmap.width) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        const uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

GlyphBitmap render(FT_GlyphSlot slot) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph)) return {};
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const Owned<FT_Glyph, FT_Done_Glyph> owned(glyph);
    return drawn ? copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

/// The body grown by `radius` all round, with a soft edge a pixel wide. A pixel of coverage c covers about c of
/// itself, so the shape reaches to about c - 1/2 of a pixel past its centre: each pixel of the result takes the most
/// that a covered pixel within reach lends it, c + radius - distance, in pixels. The body is first laid on a blank of
/// the band's size, so that each step of a lend is one run over all its bytes, which the compiler does sixteen at a
/// time; its margin is as wide as the reach, so no step carries a pixel into the next row.
GlyphBitmap grown(const GlyphBitmap& body, float radius) {
    const int reach = static_cast<int>(std::ceil(radius + 1));
    GlyphBitmap band{body.width + 2 * reach, body.height + 2 * reach, body.left - reach, body.top + reach};
    const auto pixels = static_cast<ptrdiff_t>(band.width) * band.height;
    std::vector<uint8_t> laid(static_cast<size_t>(pixels), 0);
    for (int y = 0; y < body.height; ++y) {
        std::copy_n(&body.coverage[static_cast<size_t>(y) * body.width], body.width,
                    &laid[static_cast<size_t>(y + reach) * band.width + reach]);
    }
    band.coverage.assign(laid.size(), 0);
    const uint8_t* from = laid.data();
    uint8_t* to = band.coverage.data();
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float share = radius - std::hypot(static_cast<float>(dx), static_cast<float>(dy));
            if (share <= -1) continue;
            const int lent = std::clamp(static_cast<int>(std::lround(share * 255)), -255, 255);
            const auto add = static_cast<uint8_t>(std::max(lent, 0));
            const auto take = static_cast<uint8_t>(std::max(-lent, 0));
            const ptrdiff_t step = static_cast<ptrdiff_t>(dy) * band.width + dx;
            const ptrdiff_t first = std::max<ptrdiff_t>(0, -step);
            const ptrdiff_t end = pixels - std::max<ptrdiff_t>(0, step);
            for (ptrdiff_t i = first; i < end; ++i) {
                const uint8_t coverage = from[i];
                // Saturating, in bytes: c + add at most 255, then less take at least 0.
                auto more = static_cast<uint8_t>(coverage + add);
                more = more < coverage ? uint8_t{255} : more;
                auto given = static_cast<uint8_t>(more - take);
                given = given > more ? uint8_t{0} : given;
                to[i + step] = std::max(to[i + step], coverage == 0 ? uint8_t{0} : given);
            }
        }
    }
    return band;
}

}  // namespace

struct Font::Face {
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs;

    ~Face() { FT_Done_FreeType(library); }
};

Font::Font(const std::string& name, std::string bytes) : m_face(std::make_unique<Face>()) {
    m_face->bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(m_face->bytes.data());
    if (FT_Init_FreeType(&m_face->library) ||
        FT_New_Memory_Face(m_face->library, data, static_cast<FT_Long>(m_face->bytes.size()), 0, &m_face->face) ||
        !FT_IS_SCALABLE(m_face->face) || m_face->face->units_per_EM == 0) {
        fail("{}: not a usable font", name);
    }
}

Font::~Font() = default;

Font::Glyph Font::glyph(char32_t character) const {
    const auto [entry, isNew] = m_face->glyphs.try_emplace(character);
    if (isNew) {
        const FT_UInt index = FT_Get_Char_Index(m_face->face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(m_face->face, index, FT_LOAD_NO_SCALE, &advance);
        entry->second = {index, static_cast<float>(advance) / m_face->face->units_per_EM};
    }
    return entry->second;
}

GlyphBitmap Font::rasterize(const GlyphShape& shape) const {
    const FT_Face face = m_face->face;
    if (FT_Set_Char_Size(face, 0, toFixed(shape.size), 72, 72) ||
        FT_Load_Glyph(face, shape.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_contours == 0) {
        return {};
    }
    if (shape.bold) FT_Outline_Embolden(&face->glyph->outline, toFixed(shape.size * kBoldShare));
    if (shape.italic) FT_Outline_Transform(&face->glyph->outline, &kItalicShear);

    GlyphBitmap body = render(face->glyph);
    if (shape.outline <= 0 || body.coverage.empty()) return body;
    return grown(body, shape.outline);
}

}  // namespace tarn

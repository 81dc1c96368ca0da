#include "engine/text/Font.h"

#include <cmath>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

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

/// Replaces the glyph by the band that reaches `radius` to both sides of its contours.
bool stroke(FT_Glyph& glyph, float radius) {
    FT_Stroker created = nullptr;
    if (FT_Stroker_New(glyph->library, &created)) return false;
    const Owned<FT_Stroker, FT_Stroker_Done> stroker(created);
    FT_Stroker_Set(created, toFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    return FT_Glyph_Stroke(&glyph, created, true) == 0;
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

GlyphBitmap render(FT_GlyphSlot slot, float strokeRadius) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph)) return {};
    const bool drawn = (strokeRadius <= 0 || stroke(glyph, strokeRadius)) &&
                       FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const Owned<FT_Glyph, FT_Done_Glyph> owned(glyph);
    return drawn ? copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

/// Adds the body of a glyph to the band round it, which is hollow where the strokes are thick.
void fillIn(GlyphBitmap& band, const GlyphBitmap& body) {
    for (int y = 0; y < body.height; ++y) {
        for (int x = 0; x < body.width; ++x) {
            const int column = x + body.left - band.left;
            const int row = y + band.top - body.top;
            if (column < 0 || column >= band.width || row < 0 || row >= band.height) continue;
            uint8_t& pixel = band.coverage[row * band.width + column];
            pixel = static_cast<uint8_t>(std::min(255, pixel + body.coverage[y * body.width + x]));
        }
    }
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

    GlyphBitmap body = render(face->glyph, 0);
    if (shape.outline <= 0) return body;
    GlyphBitmap band = render(face->glyph, shape.outline);
    fillIn(band, body);
    return band;
}

}  // namespace tarn

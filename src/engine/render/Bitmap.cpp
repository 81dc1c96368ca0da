/*
 * Decodes PNG and JPEG bytes through SDL_image into packed RGBA pixels, and saves, premultiplies
 * and reads such pixels. decodePremultiplied tries a quick PNG path and falls back to decode
 * followed by premultiplyAlpha. declaredSize stands apart: it walks the header bytes itself and
 * decodes nothing.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include "base/Error.h"
#include "engine/render/PngRows.h"

namespace tarn {
namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Only the two decoders that we ship pictures for ever see downloaded bytes.
Surface decodeSurface(std::string_view bytes) {
    // The stream reads the caller's bytes in place, without a copy.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return {nullptr, SDL_FreeSurface};
    // The JPEG test puts the stream back where it was, so the loader starts at the beginning.
    // Whatever is not JPEG goes to the PNG loader, which refuses other formats. Neither loader
    // closes the stream, hence the close below.
    Surface surface(IMG_isJPG(source) ? IMG_LoadJPG_RW(source) : IMG_LoadPNG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    return surface;
}
}  // namespace

std::optional<std::pair<int, int>> Bitmap::declaredSize(std::string_view bytes) {
    // Goes through uint8_t because a signed char would turn 0xff into a huge number. Both formats
    // store the high byte first, which word follows.
    const auto byte = [&](size_t at) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])); };
    const auto word = [&](size_t at) { return byte(at) << 8 | byte(at + 1); };
    const auto positive = [](uint32_t width, uint32_t height) -> std::optional<std::pair<int, int>> {
        constexpr uint32_t kMost = std::numeric_limits<int>::max();
        if (width == 0 || height == 0 || width > kMost || height > kMost) return std::nullopt;
        return std::pair{static_cast<int>(width), static_cast<int>(height)};
    };
    // PNG: the signature, then the header chunk, whose data opens with the width and the height.
    constexpr std::string_view kPng("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    if (bytes.starts_with(kPng) && bytes.size() >= 24) {
        return positive(word(16) << 16 | word(18), word(20) << 16 | word(22));
    }
    // JPEG: segments up to the first start of frame, which holds the height and then the width.
    if (bytes.size() < 4 || byte(0) != 0xff || byte(1) != 0xd8) return std::nullopt;
    // A frame header is read up to the byte at + 8, so nine bytes must be left.
    for (size_t at = 2; at + 9 <= bytes.size();) {
        if (byte(at) != 0xff) return std::nullopt;
        const uint32_t marker = byte(at + 1);
        // Extra 0xff bytes may pad the space before a marker; they are stepped over one at a time.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        // The three markers left out of the range do not start a frame: 0xc4 holds Huffman tables,
        // 0xc8 is reserved and 0xcc sets up arithmetic coding.
        const bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) return positive(word(at + 7), word(at + 5));
        // At the end of the image or the start of the scan, no frame header has come before.
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;
        // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
        // Even a length of 0 moves on by 2, so the loop ends.
        at += 2 + word(at + 2);
    }
    return std::nullopt;
}

Bitmap Bitmap::decode(std::string_view bytes, std::string_view name) {
    if (bytes.starts_with("\x89PNG") && !pngChunksLieWithin(bytes))
        fail("{}: damaged picture: a part of it runs past its end", name);
    Surface surface = decodeSurface(bytes);
    if (!surface) fail("{}: damaged picture: {}", name, IMG_GetError());
    if (surface->w > kLargestSide || surface->h > kLargestSide) {
        fail("{}: a picture of {} x {} is too large", name, surface->w, surface->h);
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before reset frees the old surface, so its source is still alive.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) fail("{}: {}", name, SDL_GetError());
    }
    const auto* first = static_cast<const uint8_t*>(surface->pixels);  // rows of four-byte pixels are not padded
    // The pixels are copied out, as the surface is freed on return.
    return {surface->w, surface->h, {first, first + static_cast<ptrdiff_t>(surface->pitch) * surface->h}};
}

Bitmap Bitmap::decodePremultiplied(std::string_view bytes, std::string_view name) {
    if (std::optional<Bitmap> quick = decodePremultipliedPng(bytes)) return std::move(*quick);
    Bitmap bitmap = decode(bytes, name);
    bitmap.premultiplyAlpha();
    return bitmap;
}

void Bitmap::savePng(const std::string& path) const {
    // The surface wraps our pixels without copying them, and saving only reads them; the cast is
    // there because SDL takes a plain pointer.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) fail("cannot write {}: {}", path, IMG_GetError());
}

// Works in place and leaves no mark that it has run; a second call would darken translucent pixels
// again.
void Bitmap::premultiplyAlpha() {
    // SDL knows only ARGB words, but needs no more than the alpha in the top byte, where little-endian RGBA has it.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4, SDL_PIXELFORMAT_ARGB8888,
                         pixels.data(), width * 4);
}

Color Bitmap::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        fail("({}, {}) is outside a picture of {} x {}", x, y, width, height);
    const uint8_t* pixel = &pixels[static_cast<size_t>(y * width + x) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace tarn

#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include "base/Error.h"

namespace tarn {
namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Only the two decoders that we ship pictures for ever see downloaded bytes.
Surface decodeSurface(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return {nullptr, SDL_FreeSurface};
    Surface surface(IMG_isJPG(source) ? IMG_LoadJPG_RW(source) : IMG_LoadPNG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    return surface;
}
}  // namespace

Bitmap Bitmap::decode(std::string_view bytes, std::string_view name) {
    Surface surface = decodeSurface(bytes);
    if (!surface) fail("{}: damaged picture: {}", name, IMG_GetError());
    if (surface->w > kLargestSide || surface->h > kLargestSide) {
        fail("{}: a picture of {} x {} is too large", name, surface->w, surface->h);
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) fail("{}: {}", name, SDL_GetError());
    }
    const auto* first = static_cast<const uint8_t*>(surface->pixels);  // rows of four-byte pixels are not padded
    return {surface->w, surface->h, {first, first + static_cast<ptrdiff_t>(surface->pitch) * surface->h}};
}

void Bitmap::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) fail("cannot write {}: {}", path, IMG_GetError());
}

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

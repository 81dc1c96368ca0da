// Decoded pixels: RGBA, top row first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace tarn {

struct Bitmap {
    static constexpr int kLargestSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    /// From PNG or JPEG bytes; fails with `name` when they are damaged or too large. Safe on any thread.
    static Bitmap decode(std::string_view bytes, std::string_view name);
    /// The same with premultiplied alpha, as textures hold it.
    static Bitmap decodePremultiplied(std::string_view bytes, std::string_view name);
    /// The width and height that PNG or JPEG bytes declare, read from their header alone; nothing when it cannot be
    /// read or declares a picture of no pixels.
    static std::optional<std::pair<int, int>> declaredSize(std::string_view bytes);
    /// Fails when the file cannot be written.
    void savePng(const std::string& path) const;

    void premultiplyAlpha();
    Color at(int x, int y) const;
};

}  // namespace tarn

// Decoded pixels: RGBA, top row first.
#pragma once

#include <cstdint>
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

    /// From PNG or JPEG bytes; fails with `name` when they are damaged or too large.
    static Bitmap decode(std::string_view bytes, std::string_view name);
    /// Fails when the file cannot be written.
    void savePng(const std::string& path) const;

    void premultiplyAlpha();
    Color at(int x, int y) const;
};

}  // namespace tarn

// Decodes the PNG pictures that nearly all of ours are, eight bits a channel with or without alpha and not
// interlaced, straight into premultiplied rows: about twice as fast as the general decoder, which takes every other
// kind.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace tarn {

/// Premultiplied RGBA pixels, or nothing when the bytes are no PNG of those kinds, or are damaged or too large: the
/// general decoder then takes them, and tells what is wrong. Safe on any thread.
std::optional<Bitmap> decodePremultipliedPng(std::string_view bytes);

/// Whether the chunks of PNG bytes lie within them up to the last one: the general decoder reads on past their end,
/// and a damaged length could keep it reading for minutes.
bool pngChunksLieWithin(std::string_view bytes);

}  // namespace tarn

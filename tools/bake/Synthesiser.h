// Plays the layers of a sound: notes on a few instruments.
#pragma once

#include <filesystem>

#include "tools/bake/Recipe.h"

namespace tarn::bake {

/// Writes MP3, Ogg Vorbis or WAV, as the extension says.
void synthesise(const Layer& sound, const std::filesystem::path& file);

}  // namespace tarn::bake

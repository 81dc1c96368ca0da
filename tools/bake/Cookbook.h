// Reads the recipe files and SVG templates of the art folder.
#pragma once

#include <filesystem>

#include "tools/bake/Recipe.h"

namespace tarn::bake {

/// Every recipe below the folder. A mistake names its file and line.
std::vector<Recipe> readCookbook(const std::filesystem::path& folder);

}  // namespace tarn::bake

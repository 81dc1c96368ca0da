// Turns plain shipped folders into one enciphered bundle.
#pragma once

#include <filesystem>
#include <vector>

#include "runtime/Config.h"

namespace tarn {

/// Packs the "src" and "res" folders of the roots; where two hold a path, the first wins. The output must not hold
/// anything yet. The same input and keys give the same bundle. Returns the number of files packed.
size_t packBundle(const std::vector<std::filesystem::path>& roots, const std::filesystem::path& output,
                  const Keys& keys);

}  // namespace tarn

// Where the tools write when they are not told: under the build folder of the checkout that built them, so that a
// tool started from anywhere in the checkout, or outside it, never strews files where it stands.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/Files.h"

namespace tarn {

/// build/NAME, for a program that lives in build/PRESET/bin.
inline std::filesystem::path outputFolder(std::string_view name) {
    return programDirectory().parent_path().parent_path() / name;
}

}  // namespace tarn

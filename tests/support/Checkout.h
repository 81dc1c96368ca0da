// The checkout that a test program was built from, found from the program's own path, so that its tests find their
// files whatever the working directory: the bundle beside every program links into the checkout.
#pragma once

#include <filesystem>

#include "platform/Files.h"

namespace tarn::test {

inline std::filesystem::path checkout() {
    return std::filesystem::canonical(programDirectory() / "bundle").parent_path();
}

}  // namespace tarn::test

// Which files of a packed bundle are restored at start-up; the others wait until they are first needed.
#pragma once

#include <string_view>

namespace tarn {

bool isRestoredAtStart(std::string_view path, bool reviewMode);

}  // namespace tarn

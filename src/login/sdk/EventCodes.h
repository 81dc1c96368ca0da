// The short codes by which the publisher's analytics know our events.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/NativeShell.h"

namespace tarn {

std::optional<std::string> eventCode(std::string_view eventName, Platform platform);

}  // namespace tarn

// Tells the operations service of an error that a player's phone has met.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Error.h"

namespace tarn {

/// Who was playing. The application fills it from the player record and the SDK.
struct ReportingPlayer {
    uint64_t roleId = 0;
    std::string roleName;  ///< empty before a role is loaded
    std::optional<std::string> channel;
    std::optional<int64_t> serverTime;
    std::optional<uint32_t> serverId;
};

/// Sends nothing on the desktop, in review mode or before a role is loaded.
void reportClientException(const ErrorReport& error, const ReportingPlayer& player);

}  // namespace tarn

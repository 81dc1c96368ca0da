// Asks the version check service what applies to this client, and keeps its answer.
#pragma once

#include <functional>

#include "base/Service.h"
#include "base/Signal.h"
#include "login/startup/VersionData.h"

namespace tarn {

class VersionCheck final : public Service<VersionCheck> {
public:
    VersionCheck() = default;

    /// A readable reply sets the game server's address and review mode before `onDone(true)`.
    Subscription g_getUpdateResHttpInfo(std::function<void(bool answered)> onDone);

    /// Finishes the package that an interrupted update left behind, if the reply vouches for it; else deletes it.
    void applyLeftoverPackage() const;

    std::optional<VersionData> g_versionData;
};

/// After an update: what was read before it is read again when it is next needed.
void forgetReplacedFiles();

}  // namespace tarn

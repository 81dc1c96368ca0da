// The versions of the installed bundle and of the resources in use, and the wipe of updates that a bundle outdates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Service.h"

namespace tarn {

class Versions final : public Service<Versions> {
public:
    /// When the bundle is newer than the updates in the writable directory, removes them and all restored files.
    void removeOutdatedUpdates();

    /// The bundle's version when this run removed updates. It counts as the current one until the update screen, having
    /// applied a package, clears it.
    std::optional<std::string> g_versonByRemove;
};

/// The version of the resources in use; empty when there is none.
std::string g_getVersionId();
/// The version of the installed bundle; empty when there is none.
std::string g_getBigVersionId();

/// Whether the first version is the newer by its first three numbers. False unless both have three.
bool isBigVersion(std::string_view bigVersion, std::string_view curVersion);

}  // namespace tarn
